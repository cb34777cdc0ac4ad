#include "game/contest/PKAds.h"

namespace PKAds {

std::string Shms() { return "0"; }

void ShowRewardAd(std::function<void()> rewarded) {
    if (rewarded) rewarded();
}

void ShowResultInterstitial(bool) {}

void ShowYsAd() {}

void CloseYsAd() {}

void ReportContest(bool) {}

}  // namespace PKAds
