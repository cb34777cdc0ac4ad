/*
 * Plays mock advertisements by opening TestAdPanel with the kind to show. The base class takes
 * each request first, then the temporary action is set up, and the panel opens last, because its
 * buttons use that action.
 */
#include "sdk/testads/ADS_TestSDK.h"

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"

void ADS_TestSDK::PlayInsertAds(std::function<void()> callBack, const std::string& locate, const std::string& insertID) {
    ADS_BaseSDK::PlayInsertAds(std::move(callBack), locate, insertID);
    if (tempIntersAction) cleanTempIntersAction();
    setTempIntersAction();
    TZ::PanelController::Instance().Open("TestAdPanel", {TestADType::Insert});
}

bool ADS_TestSDK::PlayStimulateAds(std::function<void()> callBack, const std::string& id) {
    ADS_BaseSDK::PlayStimulateAds(std::move(callBack), id);
    cleanTempStimulateAction();
    setTempStimulateAction();
    videoHandle();
    TZ::PanelController::Instance().Open("TestAdPanel", {TestADType::Video});
    // Returned as soon as the panel is opened, before the tester has chosen.
    return true;
}

void ADS_TestSDK::ShowBanner(int pos) {
    ADS_BaseSDK::ShowBanner(pos);
    TZ::PanelController::Instance().Open("TestAdPanel", {TestADType::Banner});
}

// Broadcast rather than closing the panel, so a video on screen stays.
void ADS_TestSDK::HideBanner() {
    ADS_BaseSDK::HideBanner();
    TZ::EventCenter::Broadcast(TZ::EventType::HideBanner);
}
