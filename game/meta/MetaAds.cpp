#include "game/meta/MetaAds.h"

// Until the SDK facade is in the game, videos count as watched at once (its
// test mode) and the other calls show nothing.
namespace MetaAds {

void ShowRewardAd(std::function<void()> rewarded, Placement) {
    if (rewarded) rewarded();
}

void ShowInsterAd(Placement) {}

void ShowDelayInsterAd(Placement, float) {}

void ShowYsAd(Slot) {}

void CloseYsAd() {}

void TJCustomEvent(const std::string&, const std::map<std::string, std::string>&) {}

void FinishLevel(const std::string&, const std::string&) {}

int GetPlayTime(bool) { return 0; }

}  // namespace MetaAds
