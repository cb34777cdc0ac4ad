#include "game/dress/WorksData.h"

#include "framework/save/LocalDataManager.h"
#include "game/dress/ConstClass.h"
#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(WorksData, [] { WorksData::GetInstance().Init(); });

int WorksData::WorksID() {
    worksID = TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::WorksID, 1);
    return worksID;
}

void WorksData::WorksID(int value) {
    worksID = value;
    TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::WorksID, value);
}
