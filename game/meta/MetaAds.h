#pragma once
#include <functional>
#include <map>
#include <string>

// The growth, dress-end and wheel screens' door to the publisher SDK:
// videos, interstitials, native slots and statistics, by placement number.
namespace MetaAds {

// Placements used by these screens.
enum Placement { gift_mfzs = 3, rotary_mfzs = 4, extra_win = 8, activity_fail = 11 };
// Native slots.
enum Slot { T2 = 1, T3 = 2 };

// `rewarded` runs once the video has been watched to the end.
void ShowRewardAd(std::function<void()> rewarded, Placement placement);
void ShowInsterAd(Placement placement);
void ShowDelayInsterAd(Placement placement, float seconds);
void ShowYsAd(Slot slot);
void CloseYsAd();
void TJCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes);
void FinishLevel(const std::string& level, const std::string& score);
// Play seconds counted since the last clean read.
int GetPlayTime(bool isClean);

}  // namespace MetaAds
