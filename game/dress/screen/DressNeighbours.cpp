#include "game/dress/screen/DressNeighbours.h"

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/save/LocalDataManager.h"
#include "framework/tables/TableManager.h"
#include "framework/tables/TableTools.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/tables/ScoreJsonObject.h"
#include "platform/engine/Log.h"

namespace DressNeighbours {

namespace {
constexpr int kFirstGold = 800;
}

int Gold() { return TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::GoldNum, kFirstGold); }

void AddGold(int delta) {
    TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::GoldNum, Gold() + delta);
    TZ::EventCenter::Broadcast(EventType::UpdateGoldText);
}

// As the facade's test mode: the reward comes at once.
void ShowRewardAd(std::function<void()> onReward) {
    if (onReward) onReward();
}

std::string Shms() { return "1"; }

void OpenDressReward(int dressID) { engine::LogInfo("RewardPanel Dress:" + std::to_string(dressID)); }
void OpenPKDressReward() { engine::LogInfo("RewardPanel PKDressReward"); }

void PlayMusic(const std::string& name, bool) { engine::LogDebug("PlayMusic:" + name); }
void PlaySound(const std::string& name) { engine::LogDebug("PlaySound:" + name); }

int PKSceneID() { return 11; }
int NPCHeadID() { return 1; }
std::string RandomPKScoreAni() { return "pose1"; }

int CoinCost(int bigEquipType) {
    TZ::TableMap<int, ScoreJsonObject> table;
    TZ::TableManager::Instance().LoadTable(AssetPath::ScoreTable, table);
    const auto* row = TableTools::GetInstance().getDataByID(bigEquipType, table);
    return row ? row->coinCost : 0;
}

}  // namespace DressNeighbours
