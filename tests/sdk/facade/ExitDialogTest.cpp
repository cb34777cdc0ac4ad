// The back key and the exit dialog as a player meets them: Escape opens the
// dialog once, "Keep playing" and the close cross leave the game running,
// Quit ends the run; a host with its own exit dialog gets the key instead.
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "sdk/facade/HexloData.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

constexpr int kEscape = 27;
constexpr const char* kDialog = "CanvasRoot/CanvasAD/ExitPanel";

class ExitDialogTest : public SdkFixture {
protected:
    void PressBack() {
        game().runtime().input().QueueKeyDown(kEscape);
        game().advance(0.2);
    }
    int Dialogs() {
        int n = 0;
        for (const auto& child : game().find("CanvasRoot/CanvasAD")->children())
            if (child->name() == "ExitPanel") ++n;
        return n;
    }
    int64_t Frame() { return game().runtime().time().frameCount; }
};

TEST_F(ExitDialogTest, BackOpensOneDialogAndKeepPlayingOrTheCrossLeaveTheGameRunning) {
    for (const char* keepPlaying : {"noBtn", "Bg/CloseButton"}) {
        PressBack();
        PressBack();
        EXPECT_EQ(Dialogs(), 1) << "a second back press opens no second dialog";
        EXPECT_TRUE(HexloData::isOpenYSAD) << "the dialog carries its native ad";
        game().tap(std::string(kDialog) + "/" + keepPlaying);
        game().advance(0.2);
        EXPECT_EQ(Dialogs(), 0) << keepPlaying;
        EXPECT_FALSE(HexloData::isOpenYSAD);
        EXPECT_FALSE(game().game().Ended()) << keepPlaying;
        const int64_t before = Frame();
        game().game().Advance(1, testing_support::GameHarness::kDt);
        EXPECT_GT(Frame(), before) << "still playing after " << keepPlaying;
    }
    EXPECT_TRUE(host().Calls("applicationExit").empty());
}

TEST_F(ExitDialogTest, QuitEndsTheRunAndNoFurtherFramePlays) {
    PressBack();
    game().tap(std::string(kDialog) + "/yesBtn");
    EXPECT_EQ(host().Calls("applicationExit").size(), 1u);
    EXPECT_TRUE(game().game().Ended());
    const int64_t before = Frame();
    game().game().Advance(5, testing_support::GameHarness::kDt);
    EXPECT_EQ(Frame(), before) << "the run stops where the player quit";
}

TEST_F(ExitDialogTest, AHostWithItsOwnExitDialogGetsTheBackKey) {
    host().SetHandler("isSupportExit", [](const auto&) { return host::Value(true); });
    PressBack();
    EXPECT_EQ(host().Calls("openExitGame").size(), 1u);
    EXPECT_EQ(Dialogs(), 0);
}

}  // namespace
}  // namespace sdktest
