/*
 * Checks the easing curves as plain functions of progress, then the text that a string tween shows
 * at a given progress, and last a whole text tween run frame by frame. Only that last part needs a
 * runtime; it collects each string passed to the setter.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace {

using namespace tween;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on Flash being the last enumerator: a curve added after it would not be
    // covered here.
    for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case { Ease ease; float t; float value; };
    for (const Case& c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                          Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InCubic, 0.5f, 0.125f},
                          Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::InOutSine, 0.5f, 0.5f},
                          Case{Ease::OutBounce, 1 / 2.75f, 1}, Case{Ease::Flash, 0.1f, 0}, Case{Ease::Flash, 0.2f, 1},
                          Case{Ease::Flash, 0.95f, 1}})
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);     // pulls back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);    // overshoots
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.15f), 1);
}

TEST(TextTweenTest, TypesOnAndStepsToATarget) {
    struct Case { std::string start, end; float p; std::string shown; };
    // Progress counts visible characters of the target, and the typed part replaces as many
    // characters of the start: at 0.34 one of three is typed, so "100" becomes "200". Multi-byte
    // characters stay whole and tags don't count, so a third of "<b>ab</b>c" is "<b>a".
    for (const Case& c : {Case{"", "hello", 0.4f, "he"}, Case{"", "hello", 0, ""}, Case{"100", "250", 0.34f, "200"},
                          Case{"100", "250", 0.67f, "250"}, Case{"12345", "9", 0.5f, "92345"},
                          Case{"", "金币到账", 0.5f, "金币"}, Case{"", "<b>ab</b>c", 0.34f, "<b>a"},
                          Case{"x", "ab", 1, "ab"}})
        EXPECT_EQ(TextAt(c.start, c.end, c.p, true), c.shown) << c.start << " -> " << c.end << " at " << c.p;
}

class TextTweenTimelineTest : public tweentest::TweenTest {};

TEST_F(TextTweenTimelineTest, TextTweenEndsOnTheTargetText) {
    std::string text = "0";
    std::vector<std::string> seen;
    DOTextTo([&] { return text; }, [&](const std::string& s) { text = s; seen.push_back(s); }, "1200", 0.5f)
        ->SetEase(Ease::Linear);
    // The tween takes four frames of 0.125 s, one character each; the four frames after it must
    // not call the setter again.
    Run(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "120", "1200"}));
}

}  // namespace
