/*
 * Restores the saved counters at start and then runs the game's one-second clock. A repeating
 * timer broadcasts OneSceondTimeUp, and TimeUp, one of its listeners, advances the play times and
 * the interstitial cool-down. Counters are saved as they change, whereas play times are saved when
 * the app loses focus. Init also hands the SDK facades and the configuration callbacks into this
 * object, so they read its current values.
 */
#include "game/dress/GameData.h"

#include <array>

#include "framework/config/CommonConfig.h"
#include "framework/events/EventCenter.h"
#include "framework/launch/GameLanuch.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/SettingsStore.h"
#include "framework/save/TZ_GameData.h"
#include "framework/utils/HostClasses.h"
#include "framework/utils/Tools.h"
#include "framework/utils/Saturating.h"
#include "game/dress/ConstClass.h"
#include "game/dress/GameStartSteps.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "sdk/analytics/PVX_SDK.h"
#include "sdk/facade/HexloSDKControl.h"

QUEN_GAME_START_STEP(GameData, [] { GameData::GetInstance().Init(); });

namespace {

TZ::LocalDataManager& Save() { return TZ::LocalDataManager::Instance(); }

}  // namespace

void GameData::Init() {
    isShowPVXReward = Save().ReadGlobleData(ConstClass::isShowPVXReward, true);
    OnlineTime = Save().ReadGlobleData(ConstClass::OnlineTime, 0);
    AllADNum = Save().ReadGlobleData(ConstClass::AllADNum, 0);
    saveNum = Save().ReadGlobleData(ConstClass::SaveNum, 0);
    openDressNum = Save().ReadGlobleData(ConstClass::OpenDressNum, 0);
    openPKNum = Save().ReadGlobleData(ConstClass::OpenPKNum, 0);
    comPKNum = Save().ReadGlobleData(ConstClass::ComPKNum, 0);
    AllGameTime = Save().ReadGlobleData(ConstClass::AllGameTime, 0);
    AndroidClass = TZ::kHostUtilsClass;
    // The refresh reads the flag from the save again, so isPareseed follows a value stored after
    // start.
    TZ::Tools::Instance().SetIDFARefresh([] { GameData::GetInstance().GetIsPareseed(); });

    tick_ = TZ::Tools::Instance().RepeatInterval(
        false, -1, 1.f, [] { TZ::EventCenter::Broadcast(EventType::OneSceondTimeUp); }, nullptr);
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &GameData::TimeUp);
    // The analytics facade's online-time tick counts here.
    PVX_SDK::OnLineTime = []() -> double& { return GameData::GetInstance().OnLineTime; };
    // The facade's timed interstitial keeps the game's cool-down.
    HexloSDKControl::InsertCoolDown = [] { return GameData::GetInstance().GetInsertCD(); };

    // Play times reach the save file when the app loses focus, once the
    // wardrobe data is up.
    if (TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get())
        launcher->AddFocusLostStep([] { GameData::GetInstance().SavePlayTimes(); });

    // The range is 0 to 99, so 51 to 99 give group 2 (49 values of 100) and the rest stay in group
    // 1. The group is not saved here and is drawn again at each start.
    if (engine::Random::Get().Range(0, 100) > 50) ABTest = 2;
    // The configuration's natural and buyer values follow this test group.
    TZ::CommonConfig::ABTestGroup = [] { return GameData::GetInstance().ABTest; };
}

void GameData::TimeUp() {
    AllGameTime += 1;
    if (OnlineTime < 3600) OnlineTime += 1;
    // The cool-down runs only while interstitials are blocked. From the initial 60 it takes 60
    // ticks to reach 0 and open the gate; after a granted one it takes 45.
    if (!insertCanShow) {
        insertTime -= 1;
        if (insertTime <= 0) insertCanShow = true;
    }
}

void GameData::SavePlayTimes() {
    // This flag belongs to the framework's TZ::GameData, not to this class.
    if (!TZ::GameData::Instance().isInit) return;
    Save().SaveGlobleData(ConstClass::OnlineTime, OnlineTime);
    Save().SaveGlobleData(ConstClass::AllGameTime, AllGameTime);
}

// The key must be the one Init reads this counter from, or the count would not carry over to the
// next start.
void GameData::AddCounter(int& counter, int value, const char* key) {
    counter = SaturatingAdd(counter, value);
    Save().SaveGlobleData(key, counter);
}

// A true answer uses up the turn: it closes the gate and starts a new 45-second wait. Ask only
// when an interstitial is about to be shown.
bool GameData::CheckCanPlayInsertAd(const std::function<void()>& /*callback*/) {
    engine::LogInfo("插屏CD：" + std::to_string(insertTime));
    engine::LogInfo(std::string("插屏insertCanShow：") + (insertCanShow ? "true" : "false"));
    if (!CheckCanPlayInsertAdWithoutTime() || !insertCanShow) return false;
    insertCanShow = false;
    insertTime = 45;
    return true;
}

bool GameData::CheckCanPlayInsertAdWithoutTime(const std::function<void()>& /*callback*/) {
    if (isRemoveInterstitialAD && isRemoveInterstitialAD()) return false;
    engine::LogInfo("使用插屏开关：1");
    return true;
}

int GameData::GetInsertADNum(int flag) const {
    static constexpr std::array<int, 3> kThresholds = {1, 5, 1};
    // at() throws std::out_of_range for a flag outside 0 to 2; a negative one becomes a huge index
    // and throws too.
    return kThresholds.at(static_cast<size_t>(flag));
}

void GameData::SaveAllADNum() {
    if (AllADNum >= 50) return;
    engine::LogInfo("设备内存为：" + std::to_string(phoneRom));
    // phoneRom starts at 0, so nothing is counted until the device memory has been filled in with
    // more than 2.
    if (phoneRom <= 2) return;
    AllADNum += 1;
    Save().SaveGlobleData(ConstClass::AllADNum, AllADNum);
}

bool GameData::GetIsPareseed() {
    isPareseed = Save().ReadGlobleData("isPareseed", false);
    return isPareseed;
}

// The group is drawn once and stored, with 0 meaning not drawn yet. Of the values 0 to 99, 0 to 33
// give group 1, 34 to 66 group 2 and 67 to 99 group 3.
int GameData::GetOnlineABTest() {
    OnlineABType = TZ::SettingsStore::Instance().GetInt("OnlineABType", 0);
    if (OnlineABType != 0) return OnlineABType;
    const int r = engine::Random::Get().Range(0, 100);
    OnlineABType = r <= 33 ? 1 : r <= 66 ? 2 : 3;
    TZ::SettingsStore::Instance().SetInt("OnlineABType", OnlineABType);
    return OnlineABType;
}
