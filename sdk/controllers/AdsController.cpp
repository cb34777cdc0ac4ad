#include "sdk/controllers/AdsController.h"

#include "framework/save/TZ_GameData.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Saturating.h"
#include "platform/engine/Log.h"

namespace TZ {

AdsController::AdsController() { RewardVideoSource::Set(this); }

AdsController::~AdsController() {
    if (RewardVideoSource::Get() == this) RewardVideoSource::Set(nullptr);
}

void AdsController::Init(std::unique_ptr<IAds> adsCommon) {
    if (!provider_ && adsCommon) {
        provider_ = std::move(adsCommon);
        AdsInstance = provider_.get();
    }
    engine::LogInfo("UMPSDK  isInit:false");
}

void AdsController::SetRewardVideoCallBack(std::function<void()> RewardVideocallBack) {
    callbackQueue.clear();
    callbackQueue.push_back(std::move(RewardVideocallBack));
    engine::LogInfo("SetRewardVideoCallBack:" + std::to_string(callbackQueue.size()));
}

void AdsController::RewadVideoComplete() {
    engine::LogInfo("RewadVideoComplete:00000000000");
    PlaySucceed();
    OnCloseRewardVideo();
    if (callbackQueue.empty()) return;
    engine::LogInfo("RewadVideoComplete:111111111");
    if (bookkeeping) bookkeeping->RewardDelivered();
    std::function<void()> callback = std::move(callbackQueue.front());
    callbackQueue.pop_front();
    if (callback) callback();
}

void AdsController::PlaySucceed(const std::string&, const std::string&) {
    if (bookkeeping) bookkeeping->RewardVideoSucceeded();
}

void AdsController::OnCloseRewardVideo() {
    PlayingAds(false);
    if (bookkeeping) bookkeeping->AdClosed(false);
}

void AdsController::OnCloseInterVideo() {
    PlayingAds(false);
    if (bookkeeping) bookkeeping->AdClosed(true);
}

void AdsController::PlayInsertSucceed(const std::string&, bool) {
    auto& counters = TZ::GameData::Instance();
    counters.SetIntsertAdsNum(SaturatingAdd(counters.IntsertAdsNum(), 1));
    if (bookkeeping) bookkeeping->InterstitialShown();
}

void AdsController::PlayingAds(bool isPlay) {
    if (bookkeeping) bookkeeping->PlayingAds(isPlay);
}

void AdsController::ShowLoading(const std::string&) {
    GardenTools::Instance().ShowToastTip(ToastType::Text, std::string("Ad not loaded, please check your network"));
}

}  // namespace TZ
