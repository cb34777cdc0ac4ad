#include "game/contest/PKAds.h"

#include <string>

#include "sdk/ad/ADManager.h"
#include "sdk/facade/AdType.h"
#include "sdk/facade/HexloData.h"
#include "sdk/facade/HexloSDKControl.h"

namespace PKAds {

namespace {
constexpr const char* kGame = "playkilling";
HexloSDKControl& Sdk() { return HexloSDKControl::Instance(); }
}  // namespace

std::string Shms() { return Sdk().Shms; }

void ShowRewardAd(std::function<void()> rewarded) { Sdk().ShowRewardAd(std::move(rewarded), AdType::double_mfzs); }

void ShowResultInterstitial(bool win) { Sdk().ShowDelayInsterAd(win ? AdType::level_win : AdType::level_fail, 1); }

void ShowYsAd() { Sdk().ShowYsAd(MsgShowType::T3); }

void CloseYsAd() {
    // Screens also close at quit, after the ad manager's object is gone.
    if (Kp::ADManager::Instance()) Sdk().CloseYsAd();
    else HexloData::isOpenYSAD = false;
}

void ReportContest(bool win) {
    // One read of the play time serves both reports; both name the contest
    // and count contests, won or lost.
    const std::string time = std::to_string(Sdk().GetPlayTime(true));
    Sdk().TJCustomEvent("self_InGame", HexloSDKControl::StringMap{
                                           {"game", kGame},
                                           {"level", std::to_string(HexloData::PlayGameType2Count())},
                                           {"time", time},
                                       });
    if (win) Sdk().FinishLevel(kGame, time);
    else Sdk().FailLevel(kGame, time);
}

}  // namespace PKAds
