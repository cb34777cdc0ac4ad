#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/host/SimAdOverlay.h"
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
    EXPECT_EQ(grants, 0) << "nothing is paid until the player closes it";
    game().tap("SimAdOverlay/close");
    game().step(2);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(game().find("SimAdOverlay"), nullptr);

    Request();
    game().advance(2);
    game().tap("SimAdOverlay/close");
    game().step(2);
    EXPECT_EQ(grants, 1) << "skipped before the end: no reward";
    EXPECT_FALSE(control().rewardPending());
    EXPECT_FALSE(SoundPaused());
}

}  // namespace
}  // namespace sdktest
