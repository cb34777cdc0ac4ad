/*
 * Checks what each kind of step shows on screen and how its guidance ends. Rows go in through
 * RunSteps, the tests then tap or let time pass, and they read the overlay, the target's own
 * children and the click counters. Type 0 points with a hand, or with a masked overlay when
 * forced, type 1 makes the target breathe and type 2 lights its effect. The end of the guidance
 * sets isComplete but leaves the step current; moving on takes CompleteGuide.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ui/GardenTools.h"
#include "game/meta/GuideManager.h"
#include "game/meta/guide/CircleGuide.h"
#include "game/meta/guide/GuideBase.h"
#include "game/meta/guide/GuideController.h"
#include "game/meta/guide/RectGuide.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "tests/game/meta/GuideFixture.h"

namespace guide_test {
namespace {

class GuideStepsTest : public GuideFixture {
protected:
    // Dereferences without a check, so a step has to be current.
    GuideBase& Current() { return *GuideManager::GetInstance().CurrentGuide; }
    // Null when the overlay is down or has no mask node, so assert on the panel before using the
    // result.
    GuideController* Controller() {
        engine::Node* mask = GuidePanel() ? GuidePanel()->Find("Mask") : nullptr;
        return mask ? mask->GetComponent<GuideController>() : nullptr;
    }
    // A type 0 row with the overlay switched on. Mask 1 cuts a circle, 2 a rectangle, 3 shows a
    // mask that lets taps through, and 0 shows none.
    static GuideInfo Forced(int mask) {
        GuideInfo row = Row(1, 0);
        row.IsForce = true;
        row.Mask = mask;
        return row;
    }
};

TEST_F(GuideStepsTest, ForcedClickLetsOnlyTheTargetBePressedThroughACircleAroundIt) {
    BootWithTarget();
    RunSteps({Forced(1)});
    ASSERT_NE(GuidePanel(), nullptr);
    // Half of 200 x 100 is 100 and 50, and the root of 100² + 50² is 111.8, the smallest circle
    // that takes in the corners.
    auto* circle = GuidePanel()->Find("Mask")->GetComponent<CircleGuide>();
    // 200 x 100 target: the hole's radius is its half diagonal, centred on it.
    EXPECT_NEAR(circle->r, 111.8f, 0.05f);
    EXPECT_NEAR(circle->material->GetFloat("_Slider"), 111.8f, 0.05f);
    engine::Vec2 centre;
    // The mask's centre is kept in the tips layer's local space, so the target's screen position
    // is converted to it before comparing.
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        game->find("CanvasRoot/CanvasTips"), Centre(target), centre));
    EXPECT_NEAR(Controller()->Center().x, centre.x, 0.01f);
    EXPECT_NEAR(Controller()->Center().y, centre.y, 0.01f);

    // Outside the target nothing below the mask is reached, not even a point
    // inside the circle but outside the rectangle.
    TapAt(Centre(other));
    const auto corners = target->GetWorldCorners();
    TapAt({corners[2].x + 2, corners[2].y + 2});
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(targetClicks, 0);
    EXPECT_NE(GuidePanel(), nullptr);

    TapAt(Centre(target));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(GuidePanel(), nullptr);
    EXPECT_TRUE(Current().isComplete);
    EXPECT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::DressUp));  // until the game completes it
    TapAt(Centre(other));
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(GuideStepsTest, MaskShapesAndTheirTouchRules) {
    struct Case {
        int mask;
        bool maskShown;
        bool blocksOutside;
    };
    for (Case c : {Case{0, false, false}, Case{2, true, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.mask);
        BootWithTarget();
        RunSteps({Forced(c.mask)});
        ASSERT_NE(GuidePanel(), nullptr);
        EXPECT_EQ(GuidePanel()->Find("Mask")->activeSelf(), c.maskShown);
        if (c.mask == 2) {
            auto* rect = GuidePanel()->Find("Mask")->GetComponent<RectGuide>();
            // Width and height are half sizes: the 200 x 100 target gives 100 and 50.
            EXPECT_FLOAT_EQ(rect->width, 100);
            EXPECT_FLOAT_EQ(rect->height, 50);
            EXPECT_FLOAT_EQ(rect->material->GetFloat("_SliderX"), 100);
        }
        TapAt(Centre(other));
        EXPECT_EQ(otherClicks, c.blocksOutside ? 0 : 1);
        TearDown();
        SetUp();
        // The fixture object lives on through the loop, so a click counted for one mask would
        // spoil the check for the next.
        targetClicks = otherClicks = 0;
    }
}

TEST_F(GuideStepsTest, TheHandBobsForTimeSecondsThenTheGuidanceEnds) {
    BootWithTarget();
    GuideInfo row = Forced(1);
    row.Time = 2;
    row.Param = "1";
    RunSteps({row});
    engine::Node* hand = GuidePanel()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    // Mirrored, starting 50 to the left of and 50 below the target.
    EXPECT_FLOAT_EQ(hand->localScale().x, -1);
    engine::Vec2 start = hand->anchoredPosition();
    // Half a second covers both offsets of 50, which brings the hand up to the target.
    game->advance(0.5);
    EXPECT_NEAR(hand->anchoredPosition().x - start.x, 50, 1);
    EXPECT_NEAR(hand->anchoredPosition().y - start.y, 50, 1);
    // 0.5 + 1.3 is 1.8 seconds, just short of the 2 in Time. The next 0.4 makes 2.2 and takes the
    // overlay down.
    game->advance(1.3);
    EXPECT_NE(GuidePanel(), nullptr);
    game->advance(0.4);
    EXPECT_EQ(GuidePanel(), nullptr);
    EXPECT_TRUE(Current().isComplete);
    // Running out of time ends the guidance without pressing the button for the player.
    EXPECT_EQ(targetClicks, 0);
}

TEST_F(GuideStepsTest, LightClickShowsTheTargetsOwnHandUntilTapped) {
    BootWithTarget();
    // The same type 0 without force: no overlay, just the target's "hand" child, which the fixture
    // created inactive.
    RunSteps({Row(1, 0)});
    EXPECT_EQ(GuidePanel(), nullptr);
    engine::Node* hand = target->Find("hand");
    EXPECT_TRUE(hand->activeSelf());
    TapAt(Centre(other));
    EXPECT_EQ(otherClicks, 1);  // nothing blocks the screen
    TapAt(Centre(target));
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(Current().isComplete);
}

TEST_F(GuideStepsTest, BreathingTargetGrowsToParamAndReturnsToOneWhenTapped) {
    BootWithTarget();
    GuideInfo row = Row(1, 1);
    row.Param = "1.3";
    RunSteps({row});
    // One second up to 1.3 and one second back to 1.0 make a full breath of two seconds.
    game->advance(1.0);
    EXPECT_NEAR(target->localScale().x, 1.3f, 0.02f);
    game->advance(1.0);
    EXPECT_NEAR(target->localScale().x, 1.0f, 0.02f);
    // This stops partway through the second breath, so the tap has a scale other than 1 to put
    // back.
    game->advance(0.5);
    EXPECT_FALSE(Current().isComplete);  // no Time: breathes until tapped
    TapAt(Centre(target));
    EXPECT_TRUE(Current().isComplete);
    EXPECT_FLOAT_EQ(target->localScale().x, 1);
    // Another second shows that the animation has stopped and does not overwrite the restored
    // scale.
    game->advance(1.0);
    EXPECT_FLOAT_EQ(target->localScale().x, 1);
}

TEST_F(GuideStepsTest, GlowStepLightsTheEffectUntilTheTargetIsTapped) {
    BootWithTarget();
    RunSteps({Row(1, 2)});
    engine::Node* effect = target->Find("effect");
    EXPECT_TRUE(effect->activeSelf());
    TapAt(Centre(target));
    EXPECT_FALSE(effect->activeSelf());
    // Ending the glow does not swallow the tap: the button still gets its click.
    EXPECT_EQ(targetClicks, 1);
}

TEST_F(GuideStepsTest, EveryKindWithAMissingMarkerToastsAndEndsButStaysCurrent) {
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        // The target carries marker 7 while the row has id 1, so the step finds nothing to point
        // at.
        BootWithTarget(/*markerId=*/7);
        GuideInfo row = type == 0 ? Forced(1) : Row(1, type);
        RunSteps({row});
        EXPECT_EQ(GuidePanel(), nullptr);
        EXPECT_TRUE(Current().isExcute);
        EXPECT_TRUE(Current().isComplete);
        EXPECT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::DressUp));
        // A toast may still be queued or already be on screen, so both lists are searched.
        bool toasted = !GardenTools::Instance().toastTipStringList.empty();
        for (auto& tip : GardenTools::Instance().toastTipList) toasted = toasted || tip->isShow;
        EXPECT_TRUE(toasted);
        TapAt(Centre(other));
        EXPECT_EQ(otherClicks, 1);
        TearDown();
        // Drops the toasts of this pass. Kept, they would let the next type pass the check without
        // showing one of its own.
        GardenTools::SetInstance(nullptr);
        SetUp();
        otherClicks = 0;
    }
}

TEST_F(GuideStepsTest, CompletingAStepWhileItsMaskIsUpRemovesTheMask) {
    BootWithTarget();
    RunSteps({Forced(1), Row(2, 3)});
    ASSERT_NE(GuidePanel(), nullptr);
    // Completed by the game and not by a tap, so the mask has to be cleared by the completion
    // itself.
    GuideManager::GetInstance().CompleteGuide(GuideConst::DressUp);
    game->step();
    EXPECT_EQ(GuidePanel(), nullptr);
    TapAt(Centre(other));
    EXPECT_EQ(otherClicks, 1);
    // The old target now acts as a plain button, and its tap must not move step 2 along.
    TapAt(Centre(target));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::PK));
}

}  // namespace
}  // namespace guide_test
