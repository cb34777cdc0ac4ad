#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "framework/launch/RewardVideoSource.h"
#include "framework/utils/SingleTon.h"
#include "sdk/controllers/IAds.h"

namespace TZ {

// The framework's advertising path: one provider, the one pending reward
// callback of a rewarded video, and the game's bookkeeping kept in step with
// the provider's events. A reward is marked from any thread (isRewardCom)
// and delivered by the launcher's next frame on the main thread.
class AdsController : public SingleTon<AdsController>, public RewardVideoSource {
public:
    // Nullable: null until a provider is installed.
    IAds* AdsInstance = nullptr;
    std::string VideostimulateID;
    std::string TargetInsertID;
    std::deque<std::function<void()>> callbackQueue;  // at most one
    // Nullable: null until the game installs it.
    std::unique_ptr<IAdsBookkeeping> bookkeeping;

    AdsController();
    ~AdsController() override;

    // Installs the provider once; later calls are ignored.
    void Init(std::unique_ptr<IAds> adsCommon);
    void SetRewardVideoCallBack(std::function<void()> RewardVideocallBack);
    void RewadVideoComplete() override;
    void PlaySucceed(const std::string& stimulateID = "", const std::string& type = "");
    void OnCloseRewardVideo();
    void OnCloseInterVideo();
    void PlayInsertSucceed(const std::string& stimulateID, bool isSuc);
    void PlayingAds(bool isPlay);
    void ShowLoading(const std::string& stimulateID);
    void StartPlayStimulate() {}
    void RequestStimulate() {}
    void RewardADSReady() {}
    void OnClickRewardVideo() {}

private:
    std::unique_ptr<IAds> provider_;
};

}  // namespace TZ
