/*
 * Plays the simulated advertisement overlay with real taps and passing time. The fixtures install
 * it on the host with a five-second countdown; the tests then request an advertisement through the
 * SDK control, step the game until the overlay node exists, and close it early or late. Rewards,
 * the caption and the routing of touches are checked from the outcome. The caption function is
 * also tested alone, without a game.
 */
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/host/SimAdOverlay.h"
#include "sdk/facade/AdType.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

// The window's advertisement overlay, played by hand: the close button
// skips before the countdown ends and completes after it.
class AdOverlayTest : public SdkFixture {
protected:
    AdOverlayTest() { host::InstallAdOverlay(host(), 5); }
    void Request() { control().ShowRewardAd([this] { ++grants; }, AdType::dj_mfzs); }
    int grants = 0;
};

TEST_F(AdOverlayTest, ClosingAfterTheCountdownPaysAndClosingEarlySkips) {
    Request();
    game().step();
    ASSERT_NE(game().find("SimAdOverlay/close"), nullptr);
    game().advance(5.2);
    // The countdown has run out after 5.2 s, but its end alone grants nothing; the reward waits
    // for the tap on the close button.
    EXPECT_EQ(grants, 0) << "nothing is paid until the player closes it";
    game().tap("SimAdOverlay/close");
    game().step(2);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(game().find("SimAdOverlay"), nullptr);

    Request();
    // Only 2 of the 5 seconds pass, so the same button now means a skip, and the count stays at
    // the 1 from the first round.
    game().advance(2);
    game().tap("SimAdOverlay/close");
    game().step(2);
    EXPECT_EQ(grants, 1) << "skipped before the end: no reward";
    EXPECT_FALSE(control().rewardPending());
    EXPECT_FALSE(SoundPaused());
}

// What the overlay says: never the placement, a reward only for a rewarded
// video that ran to its end.
TEST(AdOverlayCaption, CountsDownAndSpeaksOfARewardOnlyForAFinishedRewardedVideo) {
    struct Case {
        bool rewarded;
        float left;
        const char* text;
    };
    // Seconds left are rounded up, so 4.2 shows as 5 s, and the final text appears only when 0 is
    // left.
    for (const Case& c : {Case{true, 4.2f, "Advertisement\n5 s"}, Case{true, 0, "Advertisement\nreward earned"},
                          Case{false, 1, "Advertisement\n1 s"}, Case{false, 0, "Advertisement"}})
        EXPECT_EQ(host::Caption(c.rewarded, c.left), c.text) << c.rewarded << " " << c.left;
}

class AdOverlayKindsTest : public SdkFixture {
protected:
    // The predicate tells the overlay which placements are rewarded; the text shown at the end of
    // the countdown depends on it.
    AdOverlayKindsTest() { host::InstallAdOverlay(host(), 5, IsRewardedPlacement); }
    std::string Label() { return game().find("SimAdOverlay/label")->GetComponent<engine::Text>()->text(); }
};

TEST_F(AdOverlayKindsTest, ItNamesNoPlacementAndOnlyAWatchedRewardedVideoEarnsAReward) {
    struct Case {
        bool rewarded;
        const char* placement;
        const char* atEnd;
    };
    for (const Case& c : {Case{true, "dj_mfzs", "Advertisement\nreward earned"}, Case{false, "level_win", "Advertisement"}}) {
        if (c.rewarded) control().ShowRewardAd([] {}, AdType::dj_mfzs);
        else control().ShowInsterAd(AdType::level_win);
        game().step(2);
        ASSERT_NE(game().find("SimAdOverlay"), nullptr) << c.placement;
        // Two steps have already passed, but a little under 5 s left still rounds up to 5.
        EXPECT_EQ(Label(), "Advertisement\n5 s");
        game().advance(5.2);
        EXPECT_EQ(Label(), c.atEnd);
        EXPECT_EQ(Label().find(c.placement), std::string::npos);
        game().tap("SimAdOverlay/close");
        game().step(2);
        EXPECT_EQ(game().find("SimAdOverlay"), nullptr);
    }
}

// A touch that began before the advertisement appeared finishes in the game
// (the player's tap is not eaten); the next touch is the advertisement's.
TEST_F(AdOverlayKindsTest, ATouchHeldWhenItAppearsStaysTheGames) {
    engine::Node* layer = engine::Node::Create("TestLayer");
    layer->SetAnchors({0, 0}, {0, 0});
    layer->SetPivot({0, 0});
    layer->AddComponent<engine::Canvas>()->sortingOrder = 20000;  // above the game, under the advertisement
    layer->AddComponent<engine::CanvasScaler>();
    engine::Node* button = engine::Node::Create("button", layer);
    // Anchors from corner to corner with a zero size delta stretch the button over its whole
    // parent.
    button->SetAnchors({0, 0}, {1, 1});
    button->SetSizeDelta({0, 0});
    button->AddComponent<engine::Image>();
    int clicks = 0;
    // The listener refers to the local counter, so the button must not be clicked after this test
    // returns.
    button->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    game().step();
    std::string error;
    auto at = game().game().TapPoint("TestLayer/button", error);
    ASSERT_TRUE(at) << error;
    auto& input = game().runtime().input();

    // Down and Up are queued separately with steps between them, because the advertisement has to
    // appear while the finger is still down. A plain tap would leave no room for that.
    input.Queue({engine::PointerEvent::Kind::Down, *at, 0});
    game().step();
    control().ShowInsterAd(AdType::back);  // appears under the held finger
    game().step();
    ASSERT_NE(game().find("SimAdOverlay"), nullptr);
    input.Queue({engine::PointerEvent::Kind::Up, *at, 0});
    game().step();
    EXPECT_EQ(clicks, 1) << "the tap begun before the advertisement reached the game";

    // Same point as before, but the overlay is now up when the finger goes down. Where a touch
    // begins decides who gets it, so the button's count stays at 1.
    input.Queue({engine::PointerEvent::Kind::Down, *at, 0});
    game().step();
    input.Queue({engine::PointerEvent::Kind::Up, *at, 0});
    game().step();
    EXPECT_EQ(clicks, 1) << "a new touch is the advertisement's";
    engine::Runtime::Current().Destroy(layer);
}

}  // namespace
}  // namespace sdktest
