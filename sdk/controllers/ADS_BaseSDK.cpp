#include "sdk/controllers/ADS_BaseSDK.h"

#include "framework/language/CommonData.h"
#include "framework/save/TZ_GameData.h"
#include "framework/utils/Saturating.h"
#include "sdk/analytics/SDKID.h"
#include "sdk/controllers/AdsController.h"

namespace TZ {

bool ADS_BaseSDK::canPlayInsert() const { return !TZ::GameData::Instance().UnlockAllInsertAds(); }

void ADS_BaseSDK::setADSId(const std::string& key, const std::string& instance, const std::string& interstitial,
                           const std::string& banner) {
    appKey = key;
    InstanceID = instance;
    InterstitialID = interstitial;
    BannerID = banner;
}

void ADS_BaseSDK::InitAds() { ADSTools::initTimer(); }

engine::Routine ADS_BaseSDK::CheckInsertReady() { co_await engine::Seconds(5); }

void ADS_BaseSDK::PlayInsertAds(std::function<void()> callBack, const std::string&, const std::string&) {
    InsertCall = std::move(callBack);
    auto& common = CommonData::Instance();
    if (common.insertrequire) common.insertrequire = false;
}

bool ADS_BaseSDK::PlayStimulateAds(std::function<void()> callBack, const std::string& id) {
    videoCall = std::move(callBack);
    stimulateID = id;
    auto& common = CommonData::Instance();
    if (common.adsrequire) common.adsrequire = false;
    return true;
}

void ADS_BaseSDK::setTempIntersAction() {
    tempIntersAction = [this](const std::string&) {
        if (InsertCall) InsertCall();
        InsertCall = nullptr;
    };
}

void ADS_BaseSDK::setTempStimulateAction() {
    tempStimulateAction = [this](const std::string&) {
        auto& common = CommonData::Instance();
        common.insertTimer = 0;
        common.canPlayInsert = false;
        AdsController::Instance().PlaySucceed(stimulateID);
        if (videoCall) videoCall();
    };
}

void ADS_BaseSDK::videoHandle() {
    auto& counters = TZ::GameData::Instance();
    counters.SetStimulateAdsNum(SaturatingAdd(counters.StimulateAdsNum(), 1));
    AdsController::Instance().PlayingAds(true);
}

void ADS_BaseSDK::onVideoClose() {
    AdsController::Instance().OnCloseRewardVideo();
    videoCall = nullptr;
    stimulateID.clear();
}

void ADS_BaseSDK::onInterstitialClose() {
    auto& common = CommonData::Instance();
    common.insertTimer = 0;
    common.canPlayInsert = false;
    auto& ads = AdsController::Instance();
    ads.OnCloseInterVideo();
    ads.PlayInsertSucceed("", false);
    auto& analytics = AnalyticsTools::Instance();
    analytics.EventDetailInsertADTrack(analytics.m_detailInsertScene);
    InsertCall = nullptr;
}

}  // namespace TZ
