#include "game/dress/DressData.h"

#include "framework/save/GameData.h"
#include "framework/tables/TableManager.h"
#include "framework/tables/TableTools.h"
#include "game/dress/AssetPath.h"
#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(DressData, [] { DressData::GetInstance().Init(); });

void DressData::Init() {
    TZ::GameData::Instance().isInit = true;
    TZ::TableManager::Instance().LoadTable(AssetPath::DressUpTable, DressUpTableDic);
}

const DressUpJsonObject* DressData::GetDressForID(int id) const {
    return TableTools::GetInstance().getDataByID(id, DressUpTableDic);
}
