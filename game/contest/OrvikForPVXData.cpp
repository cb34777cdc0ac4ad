/*
 * Asks the host, through the Android class named in GameData, for its version code and leaves the
 * answer in nowVersion for later readers.
 */
#include "game/contest/OrvikForPVXData.h"

#include "framework/save/LocalDataManager.h"
#include "game/dress/GameData.h"
#include "platform/host/Bridge.h"

void OrvikForPVXData::PVXEventForVersion() {
    auto& save = TZ::LocalDataManager::Instance();
    nowVersion = save.ReadGlobleData("Orvik_NowVersion", "1.0.0");
    nowVersion = host::Bridge::Get().CallString(GameData::GetInstance().AndroidClass, "GetVersionCode");
    if (nowVersion == "1.0.0") save.SaveGlobleData("Orvik_NowVersion", nowVersion);
}
