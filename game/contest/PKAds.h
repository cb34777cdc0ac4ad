#pragma once
#include <functional>
#include <string>

// The contest screens' door to the publisher SDK: the content switch,
// videos, interstitials, native ads and the contest statistics.
namespace PKAds {

// "0" or "1".
std::string Shms();
// `rewarded` runs once the double-gold video has been watched.
void ShowRewardAd(std::function<void()> rewarded);
// The interstitial after a contest, one second later.
void ShowResultInterstitial(bool win);
void ShowYsAd();
void CloseYsAd();
// "self_InGame" and the level's finish or failure.
void ReportContest(bool win);

}  // namespace PKAds
