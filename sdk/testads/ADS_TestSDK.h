#pragma once
#include "sdk/controllers/ADS_BaseSDK.h"

enum class TestADType { Video = 0, Insert = 1, Banner = 2 };

// A development advertising provider: no real advertisement, a full-screen
// mock (TestAdPanel) where the tester ends a video or interstitial early (no
// reward) or lets it finish (reward), and a mock banner. Nothing installs
// it in the shipped game.
class ADS_TestSDK : public TZ::ADS_BaseSDK {
public:
    void InitAds() override { ADS_BaseSDK::InitAds(); }
    void PlayInsertAds(std::function<void()> callBack, const std::string& locate, const std::string& insertID) override;
    bool PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) override;
    void ShowBanner(int pos) override;
    void HideBanner() override;
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}
};
