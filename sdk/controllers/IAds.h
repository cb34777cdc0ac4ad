#pragma once
#include <functional>
#include <string>

namespace TZ {

// An advertising provider of the framework's advertising path.
class IAds {
public:
    virtual ~IAds() = default;
    virtual void InitAds() = 0;
    virtual bool PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) = 0;
    virtual void PlayInsertAds(std::function<void()> callBack, const std::string& locate, const std::string& insertID) = 0;
    virtual void ShowBanner(int pos) = 0;
    virtual void HideBanner() = 0;
    virtual void JumpToPrivacyPolicyView() = 0;
    virtual void JumpToUserAgreementView() = 0;
};

// The game's advertising bookkeeping that the controller keeps in step (the
// interstitial cool-down, counters, the playing flag); the game installs it.
class IAdsBookkeeping {
public:
    virtual ~IAdsBookkeeping() = default;
    // A rewarded video paid: no interstitial for the cool-down.
    virtual void RewardVideoSucceeded() = 0;
    virtual void PlayingAds(bool isPlay) = 0;
    // An advertisement closed; an interstitial also restarts the cool-down.
    virtual void AdClosed(bool interstitial) = 0;
    // One more interstitial shown today.
    virtual void InterstitialShown() = 0;
    // A queued reward is about to run.
    virtual void RewardDelivered() = 0;
};

}  // namespace TZ
