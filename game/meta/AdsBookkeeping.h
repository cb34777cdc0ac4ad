#pragma once
#include "sdk/controllers/IAds.h"

// The game's side of the framework's advertising path: the interstitial
// cool-down, the counters and the playing flag of GameData, and the shop's
// count of today's interstitials.
class AdsBookkeeping : public TZ::IAdsBookkeeping {
public:
    // Hands one to the advertising controller.
    static void Install();

    void RewardVideoSucceeded() override;
    void PlayingAds(bool isPlay) override;
    void AdClosed(bool interstitial) override;
    void InterstitialShown() override;
    void RewardDelivered() override;
};
