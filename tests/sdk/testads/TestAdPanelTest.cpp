/*
 * Plays banners, interstitials and rewarded videos of the test provider by tapping the buttons of
 * its mock panel. Banner and video are parts of one shared panel, which closes once neither is
 * left on it. The provider is called directly, but it is owned by the ads controller, so the
 * fixture builds a controller around it first and drops that controller at the end.
 */
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/TZ_GameData.h"
#include "sdk/controllers/AdsController.h"
#include "platform/engine/ui/Text.h"
#include "sdk/testads/ADS_TestSDK.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

// The test provider played through its mock panel.
class TestAdPanelTest : public SdkFixture {
protected:
    TestAdPanelTest() {
        TZ::AdsController::SetInstance(nullptr);
        auto sdk = std::make_unique<ADS_TestSDK>();
        // Kept before the move, since the controller owns the provider from Init on. It is valid
        // until the controller is reset in the destructor.
        provider = sdk.get();
        TZ::AdsController::Instance().Init(std::move(sdk));
    }
    ~TestAdPanelTest() override { TZ::AdsController::SetInstance(nullptr); }
    bool Shown(const std::string& part) {
        auto* n = game().find("CanvasRoot/Canvas/TestAdPanel/" + part);
        // A closed panel is not found at all, and a hidden part may still exist, so both count as
        // not shown.
        return n && n->activeInHierarchy();
    }
    ADS_TestSDK* provider = nullptr;
};

TEST_F(TestAdPanelTest, ClosingTheVideoLeavesTheBannerAndItsPanel) {
    provider->ShowBanner(0);
    game().step(2);
    EXPECT_TRUE(Shown("Banner"));
    int rewards = 0;
    provider->PlayStimulateAds([&] { ++rewards; }, "shop");
    game().step(2);
    EXPECT_TRUE(Shown("Video"));
    EXPECT_TRUE(Shown("Banner")) << "both parts at once";

    game().tap("CanvasRoot/Canvas/TestAdPanel/Video/earlyBtn");
    game().step(2);
    // Ending early closes the video part without calling the reward. The banner still needs the
    // panel, so that has to stay.
    EXPECT_EQ(rewards, 0) << "a video ended early pays nothing";
    EXPECT_FALSE(Shown("Video"));
    EXPECT_TRUE(Shown("Banner"));
    EXPECT_NE(game().find("CanvasRoot/Canvas/TestAdPanel"), nullptr);

    provider->HideBanner();
    game().step(2);
    EXPECT_FALSE(Shown("Banner"));
}

TEST_F(TestAdPanelTest, AnInterstitialEndedEarlyRunsNoActionAndFinishedRunsIt) {
    int calls = 0;
    provider->PlayInsertAds([&] { ++calls; }, "home", "i1");
    game().step(2);
    game().tap("CanvasRoot/Canvas/TestAdPanel/Video/earlyBtn");
    game().advance(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(game().find("CanvasRoot/Canvas/TestAdPanel"), nullptr) << "nothing left on it: closed";

    // The same placement is played again, so an interstitial ended early must not block the next
    // one.
    provider->PlayInsertAds([&] { ++calls; }, "home", "i1");
    game().step(2);
    game().tap("CanvasRoot/Canvas/TestAdPanel/Video/finishBtn");
    game().advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TestAdPanelTest, AFinishedRewardedVideoPaysOnceCountsItAndCloses) {
    const int counted = TZ::GameData::Instance().StimulateAdsNum();
    int rewards = 0;
    provider->PlayStimulateAds([&] { ++rewards; }, "shop");
    game().step(2);
    ASSERT_TRUE(Shown("Video"));
    EXPECT_EQ(game().find("CanvasRoot/Canvas/TestAdPanel/Video/adName")->GetComponent<engine::Text>()->text(), "激励视频");
    // The counter goes up when the video is shown, before it is finished and while the reward is
    // still 0.
    EXPECT_EQ(TZ::GameData::Instance().StimulateAdsNum(), counted + 1);
    EXPECT_EQ(rewards, 0);

    game().tap("CanvasRoot/Canvas/TestAdPanel/Video/finishBtn");
    game().advance(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(game().find("CanvasRoot/Canvas/TestAdPanel"), nullptr) << "no banner under it: closed";
    // Time for a second payout to show up, if the finish were handled twice.
    game().advance(2);
    EXPECT_EQ(rewards, 1) << "paid once";
}

TEST_F(TestAdPanelTest, TrackingPromptCountsItsShows) {
    TZ::PanelController::Instance().Open("IDFAPanel");
    game().advance(1);
    EXPECT_EQ(TZ::LocalDataManager::Instance().ReadGlobleData("IDFAtimes", 0), 1);
    EXPECT_NE(game().find("CanvasRoot/CanvasWindows/IDFAPanel/Bg/SetBtn"), nullptr);
}

}  // namespace
}  // namespace sdktest
