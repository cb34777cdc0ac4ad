#pragma once
#include "framework/panels/PanelBase.h"
#include "platform/engine/Object.h"
#include "sdk/testads/ADS_TestSDK.h"

// The test provider's mock screen: a video or interstitial part and a
// banner part, shown together or alone; the panel closes once both are gone.
class TestAdPanel : public TZ::PanelBase {
public:
    engine::Ref<engine::Node> video;
    engine::Ref<engine::Node> banner;
    TestADType viewType = TestADType::Video;
    // Nullable: the controller's provider when it is the test provider.
    ADS_TestSDK* sdkInstance = nullptr;

    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void Destroy(TZ::PanelBase* panel, const std::string& name) override;

    void onEarlyBtn();
    void onFinish();
    void closeHandle();
    void hideBanner();

private:
    bool Shown(const engine::Ref<engine::Node>& part) const;
};

// Asks the player to allow advertising tracking in the system settings;
// counts how often it was shown ("IDFAtimes").
class IDFAPanel : public TZ::PanelBase {
public:
    void OnInit() override;
    void Inited() override;
    void OnShow(const TZ::PanelParams& para) override;
    void gotoSetting() {}
};
