/*
 * Forwards each call to the singleton that owns the data or service, keeping no state of its own.
 * The views thus depend on these functions and not on the managers' headers.
 */
#include "game/dress/screen/DressNeighbours.h"

#include "framework/panels/PanelController.h"
#include "game/contest/PKData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/MusicManager.h"
#include "game/meta/RewardType.h"
#include "sdk/facade/AdType.h"
#include "sdk/facade/HexloSDKControl.h"

namespace DressNeighbours {

int Gold() { return CurrencyData::GetInstance().GoldNum(); }
// GoldNum with an argument adds to the balance and does not replace it, so spending 300 means
// passing -300.
void AddGold(int delta) { CurrencyData::GetInstance().GoldNum(delta); }

void ShowRewardAd(std::function<void()> onReward) { HexloSDKControl::Instance().ShowRewardAd(std::move(onReward), AdType::dj_mfzs); }
std::string Shms() { return HexloSDKControl::Instance().Shms; }

void OpenDressReward(int dressID) { TZ::PanelController::Instance().Open("RewardPanel", {RewardType::Dress, dressID}); }
void OpenPKDressReward() { TZ::PanelController::Instance().Open("RewardPanel", {RewardType::PKDressReward}); }

void PlayMusic(const std::string& name, bool loop) { MusicManager::Instance().PlayMusic(name, loop); }
void PlaySound(const std::string& name) { MusicManager::Instance().PlaySound(name); }

int PKSceneID() { return PKData::GetInstance().pksceneID; }
int NPCHeadID() { return PKData::GetInstance().NPCHeadID; }
// The draw must come first: it leaves its result in `playerAniName`, which is read back on the
// next line.
std::string RandomPKScoreAni() {
    PKData::GetInstance().RandomPKScoreAni();
    return PKData::GetInstance().playerAniName;
}
// A category without a score row costs 0, which callers have to tell apart from a real price.
int CoinCost(int bigEquipType) {
    const auto* row = PKData::GetInstance().GetScoreForID(bigEquipType);
    return row ? row->coinCost : 0;
}

}  // namespace DressNeighbours
