#pragma once
#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "sdk/controllers/IAds.h"

namespace TZ {

// Base of advertising providers: keeps the callbacks of a request and turns
// the provider's start, reward and close events into controller calls.
class ADS_BaseSDK : public IAds {
public:
    std::function<void(const std::string&)> tempStimulateAction;
    std::function<void(const std::string&)> tempIntersAction;
    std::string OnRewardedVideoAdLoaded, OnInterstitialAdLoaded;
    std::string InterstitialID, BannerID, InstanceID, appKey;
    bool isTimeJudge = true;
    std::function<void()> InsertCall;
    std::function<void()> videoCall;
    std::string stimulateID;
    bool isFirst = true;

    // Interstitials are not switched off.
    bool canPlayInsert() const;
    void setADSId(const std::string& appKey, const std::string& InstanceID, const std::string& InterstitialID,
                  const std::string& BannerID);
    // Starts the request pacing timer.
    void InitAds() override;
    engine::Routine CheckInsertReady();
    void PlayInsertAds(std::function<void()> callBack, const std::string& locate, const std::string& insertID) override;
    bool PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) override;
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}

    void setTempIntersAction();
    void cleanTempIntersAction() { tempIntersAction = nullptr; }
    void setTempStimulateAction();
    void cleanTempStimulateAction() { tempStimulateAction = nullptr; }
    void videoHandle();
    void onVideoClose();
    void onInterstitialClose();
    void onVideoStart() {}
    void onVideoClick() {}
    void onInterstitialClick() {}
};

}  // namespace TZ
