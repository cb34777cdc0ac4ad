/*
 * Plays the shipped tutorial on the real home screen, from the first masked step to the contest
 * step that follows it. GoHome or EnterHome brings up the home screen, taps on node paths drive
 * it, and the overlay, the saved index and the current step show how far the tutorial has come.
 * The tests keep two things apart: the mask goes away on a tap or after a while, but progress is
 * saved when the step is completed, and a restart goes by that saved progress.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/meta/FunctionNameType.h"
#include "game/meta/GuideManager.h"
#include "game/meta/guide/CircleGuide.h"
#include "game/meta/guide/GuideBase.h"
#include "game/meta/guide/RectGuide.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "tests/game/contest/HomeFixture.h"

namespace {

using home_test::kMain;
constexpr const char* kGuidePanel = "CanvasRoot/CanvasTips/GuidePanel";

// The shipped tutorial on the home screen, for the default A/B group.
class GuideTutorialTest : public home_test::HomeFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the flag is in place for the
    // whole of the set-up.
    GuideTutorialTest() { keepTutorial = true; }
    // Counts the clicks that reach each home button.
    void CountClicks() {
        // The paths are string literals, so the captured pointers stay valid. The map gains an
        // entry when a click lands, which lets clicks.empty() prove that no button was reached.
        // The home screen must be up, since the lookups are not checked.
        for (const char* path : {"/down/dressBtn", "/down/pkBtn", "/middle/WheelBtn", "/middle/signBtn"})
            game->find(std::string(kMain) + path)->GetComponent<engine::Button>()->onClick.AddListener([this, path] { ++clicks[path]; });
    }
    // From the title screen of a restarted run to the home screen.
    void EnterHome() {
        game->advance(0.5);
        game->tap(home_test::kStartBg);
        // A failed ASSERT leaves just this helper. The calling test goes on, so the tests assert
        // again on what they need.
        ASSERT_TRUE(WaitShown(std::string(kMain) + "/ClickBan/bodyBtn"));
    }
    int Saved() { return TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_GuideIndex", -1); }
    // Borrowed from the manager and null when no step is current. Fetch it again after a
    // completion or a restart.
    GuideBase* Current() { return GuideManager::GetInstance().CurrentGuide.get(); }
    std::map<std::string, int> clicks;
};

TEST_F(GuideTutorialTest, AFirstRunWalksTheDressingTutorialFromHomeToItsEnd) {
    GoHome();
    ASSERT_NE(game->find(kGuidePanel), nullptr) << "the dressing step masks the home screen";
    ASSERT_EQ(Current()->Data.ID, 1);
    auto* circle = game->find(std::string(kGuidePanel) + "/Mask")->GetComponent<CircleGuide>();
    // Half of 300 is 150 each way, and the root of 150² + 150² is 212.1.
    EXPECT_NEAR(circle->r, 212.1f, 0.1f) << "the 300 x 300 dress button's half diagonal";
    CountClicks();

    for (const char* other : {"/down/pkBtn", "/middle/WheelBtn", "/middle/signBtn"}) game->tap(std::string(kMain) + other);
    EXPECT_TRUE(clicks.empty()) << "only the dress button can be pressed";
    EXPECT_NE(game->find(kGuidePanel), nullptr);

    game->tap(std::string(kMain) + "/down/dressBtn");
    EXPECT_EQ(clicks["/down/dressBtn"], 1);
    EXPECT_EQ(game->find(kGuidePanel), nullptr);
    EXPECT_TRUE(WaitShown("CanvasRoot/Canvas/DressPanel/MiddleFunction/randomBtn")) << "the dressing screen opens";
    EXPECT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::DressUp)) << "until the outfit is saved";
    // Pressing the button takes the mask down but saves nothing, so quitting at this point would
    // bring the step back.
    EXPECT_EQ(Saved(), -1);

    // Leaving the dressing screen through its hint dialog ("yes") completes the
    // step and goes home, where the contest step takes over.
    TZ::PanelController::Instance().Open("HintPanel", {FunctionNameType::Dress});
    ASSERT_TRUE(WaitShown("CanvasRoot/CanvasWindows/HintPanel/bg/yesBtn"));
    game->tap("CanvasRoot/CanvasWindows/HintPanel/bg/yesBtn");
    ASSERT_TRUE(WaitShown(std::string(kMain) + "/ClickBan/bodyBtn"));
    EXPECT_EQ(Saved(), 1);
    EXPECT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::PK));
    ASSERT_NE(game->find(kGuidePanel), nullptr) << "the contest step masks the home screen";
    EXPECT_NE(game->find(std::string(kGuidePanel) + "/Mask")->GetComponent<RectGuide>()->material, nullptr);
}

TEST_F(GuideTutorialTest, SavingTheFirstOutfitEndsTheDressingStepThroughThePhotoScreen) {
    GoHome();
    game->tap(std::string(kMain) + "/down/dressBtn");
    ASSERT_TRUE(WaitShown("CanvasRoot/Canvas/DressPanel/MiddleFunction/actionBtn"));
    game->tap("CanvasRoot/Canvas/DressPanel/MiddleFunction/actionBtn");
    ASSERT_TRUE(WaitShown("CanvasRoot/CanvasWindows/DressCutPanel/bg/closeBtn")) << "the photo screen follows the save";
    // The index is already 1 while the photo screen is still open, so the step is completed by the
    // save and not by closing that screen.
    EXPECT_EQ(Saved(), 1);
    EXPECT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::PK));
    game->tap("CanvasRoot/CanvasWindows/DressCutPanel/bg/closeBtn");
    ASSERT_TRUE(WaitShown(std::string(kMain) + "/ClickBan/bodyBtn"));
    EXPECT_NE(game->find(kGuidePanel), nullptr) << "home masks for the contest step";
}

TEST_F(GuideTutorialTest, LeftAloneTheMaskLetsGoAfterItsTimeAndTheStepStaysCurrent) {
    GoHome();
    ASSERT_NE(game->find(kGuidePanel), nullptr);
    CountClicks();
    game->advance(10.5);
    EXPECT_EQ(game->find(kGuidePanel), nullptr);
    // The first-run test shows this button blocked under the mask, so a click that lands here
    // means the screen is free again.
    game->tap(std::string(kMain) + "/middle/signBtn");
    EXPECT_EQ(clicks["/middle/signBtn"], 1);
    EXPECT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::DressUp));
    // Timing out counts as neither a tap nor a completion, so the player still has the dressing
    // step ahead.
    EXPECT_EQ(Saved(), -1);
}

TEST_F(GuideTutorialTest, ARestartShowsAnUncompletedStepAgainAndResumesAfterACompletedOne) {
    GoHome();
    ASSERT_NE(game->find(kGuidePanel), nullptr);
    // Nothing has been completed, so the saved index is still -1 and the new run starts from step
    // 1.
    Restart();
    EnterHome();
    ASSERT_NE(game->find(kGuidePanel), nullptr) << "shown but never completed: the dressing step again";
    EXPECT_EQ(Current()->Data.ID, 1);

    // Completing the step directly skips the dressing screen and stores index 1, so the next run
    // takes up the step after it.
    GuideManager::GetInstance().CompleteGuide(GuideConst::DressUp);
    Restart();
    EnterHome();
    ASSERT_EQ(Current()->Data.ID, 2);
    ASSERT_NE(game->find(kGuidePanel), nullptr) << "the contest step masks the home screen";
    auto* rect = game->find(std::string(kGuidePanel) + "/Mask")->GetComponent<RectGuide>();
    // These are half sizes again, so 150 by 150 stands for a hole of 300 by 300.
    EXPECT_FLOAT_EQ(rect->width, 150);
    EXPECT_FLOAT_EQ(rect->height, 150);
    // The restart came with new buttons, so the counters are attached after it.
    CountClicks();
    // The button that the first step let through is blocked now, which shows that the hole has
    // moved on to the contest button.
    game->tap(std::string(kMain) + "/down/dressBtn");
    EXPECT_TRUE(clicks.empty());
    game->tap(std::string(kMain) + "/down/pkBtn");
    EXPECT_EQ(clicks["/down/pkBtn"], 1);
}

}  // namespace
