#pragma once
#include <functional>
#include <string>

// The calls the dressing screens make into gold, the contest, audio, the
// reward pop-ups and the SDK facade, in one place so that the views name
// them by what they need.
namespace DressNeighbours {

// CurrencyData.goldNum.
int Gold();
// CurrencyData.GoldNum's adding setter: adds, saves, broadcasts UpdateGoldText.
void AddGold(int delta);

// HexloSDKControl.ShowRewardAd(onReward, AdType.dj_mfzs): `onReward` runs on
// the main thread when the advertisement rewards, never otherwise.
void ShowRewardAd(std::function<void()> onReward);
// HexloSDKControl.Shms: "0" hides the licensed (isIp) items.
std::string Shms();

// RewardPanel with (RewardType.Dress, dressID) and with RewardType.PKDressReward.
void OpenDressReward(int dressID);
void OpenPKDressReward();

// MusicManager.PlayMusic / PlaySound.
void PlayMusic(const std::string& name, bool loop);
void PlaySound(const std::string& name);

// PKData.pksceneID, PKData.NPCHeadID; PKData.RandomPKScoreAni() followed by
// PKData.playerAniName; PKData.GetScoreForID(category).coinCost.
int PKSceneID();
int NPCHeadID();
std::string RandomPKScoreAni();
int CoinCost(int bigEquipType);

}  // namespace DressNeighbours
