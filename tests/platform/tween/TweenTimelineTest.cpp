/*
 * Exercises single tweens against the runtime's clock: delays, default easing, loops, timers,
 * killing, loss of the target, frozen time, a throwing callback and the scheduler's lifetime. A
 * test starts a tween, advances in frames of 0.125 s and then compares node values, counters or
 * recorded events. The times used are multiples of that frame, so the expected values can be
 * worked out exactly.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace {

using namespace tween;
using engine::Vec2;

class TweenTimelineTest : public tweentest::TweenTest {};

TEST_F(TweenTimelineTest, DelayHoldsTheStartThenReachesTheEndOnce) {
    auto* node = MakeNode();
    // With the delay the tween spans 0.5 to 1.5 s, so at 1 s it is half way. The extra second at
    // the end shows that completion fires once and that the finished tween leaves the manager.
    DOAnchorPosX(node, 100, 1)->SetDelay(0.5f)->SetEase(Ease::Linear)->OnComplete(Record("done"));
    Run(0.5);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 0);
    Run(0.5);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 50);
    Run(0.5);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 100);
    Run(1);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenTimelineTest, StartValueIsReadWhenTheDelayEnds) {
    auto* node = MakeNode();
    DOAnchorPosY(node, 10, 1)->SetDelay(1)->SetEase(Ease::Linear);
    Run(0.5);
    node->SetAnchoredPosition({0, 6});  // moved by someone else while waiting
    // The delay ends at 1 s, where the start is read as 6; half a second later the value is half
    // way from 6 to 10, which is 8. A start read at creation would give 5.
    Run(1);
    EXPECT_FLOAT_EQ(node->anchoredPosition().y, 8);
}

TEST_F(TweenTimelineTest, NoEaseNamedMeansOutQuad) {
    auto* node = MakeNode();
    auto t = DOScale(node, 2.f, 1);
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    Run(0.5);
    // From scale 1 to 2 the eased fraction is simply added to 1: OutQuad gives 0.75 at half time,
    // so the scale is 1.75. The one target value drives z as well as x.
    EXPECT_FLOAT_EQ(node->localScale().x, 1 + Evaluate(Ease::OutQuad, 0.5f));
    EXPECT_FLOAT_EQ(node->localScale().z, node->localScale().x);
}

// One row of the loop table: the setup, the seconds to run, and what must hold by then. A loop
// count of -1 is endless, and steps counts finished passes, the last one included.
struct LoopCase {
    int loops;
    LoopType type;
    double at;
    float value;
    int steps;
    bool complete;
};

class TweenLoopTest : public tweentest::TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueStepsAndCompletion) {
    const LoopCase& c = GetParam();
    auto* node = MakeNode();
    int steps = 0, completes = 0;
    DOAnchorPosX(node, 100, 1)
        ->SetEase(Ease::Linear)
        ->SetLoops(c.loops, c.type)
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] { ++completes; });
    Run(c.at);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, c.value);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
}

// Odd yoyo passes run backwards: at 1.25 s the second pass has gone a quarter back from 100,
// giving 75. An even number of yoyo loops therefore ends on the start value and an odd number on
// the end value. The endless row at 10.5 s has ten passes behind it and is half way through a
// forward one.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{3, LoopType::Restart, 1.25, 25, 1, false},
                                           LoopCase{3, LoopType::Restart, 2.5, 50, 2, false},
                                           LoopCase{3, LoopType::Restart, 4, 100, 3, true},
                                           LoopCase{2, LoopType::Yoyo, 1.25, 75, 1, false},
                                           LoopCase{2, LoopType::Yoyo, 2, 0, 2, true},
                                           LoopCase{3, LoopType::Yoyo, 3, 100, 3, true},
                                           LoopCase{-1, LoopType::Yoyo, 10.5, 50, 10, false},
                                           LoopCase{-1, LoopType::Restart, 7.25, 25, 7, false}));

TEST_F(TweenTimelineTest, EndlessTimerStepsEveryIntervalUntilKilled) {
    // A float from 0 to 0 is a pure timer: the repeating timer of the toolbox.
    int ticks = 0;
    // No setter is needed, since the ticks come from the step callback: 2 s at 0.5 s a pass gives
    // four. The kept pointer is what allows asking about the tween after Kill.
    auto timer = DOVirtual::Float(0, 0, 0.5f, nullptr)->SetLoops(-1)->OnStepComplete([&] { ++ticks; });
    Run(2);
    EXPECT_EQ(ticks, 4);
    timer->Kill();
    Run(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(TweenTimelineTest, GenericFloatReportsEveryFrameAndEndsOnTheEndValue) {
    std::vector<float> seen;
    DOVirtual::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
    Run(1);
    // Four frames of 0.125 s fill the 0.5 s. The first report comes after one frame, 10 + 10 *
    // 0.25 = 12.5, so the start value itself is not reported, and nothing follows the end value.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 12.5f);
    EXPECT_FLOAT_EQ(seen.back(), 20);
}

TEST_F(TweenTimelineTest, RotationGoesPastAFullTurn) {
    auto* node = MakeNode();
    // The angle is taken as a plain number, not reduced to a turn: three quarters of 720 reads
    // back as 540, not 180.
    DOLocalRotate(node, 720, 1)->SetEase(Ease::Linear);
    Run(0.75);
    EXPECT_FLOAT_EQ(node->localRotationZ(), 540);
}

TEST_F(TweenTimelineTest, KillWithCompleteJumpsToTheEnd) {
    auto* node = MakeNode();
    auto t = DOLocalMoveY(node, 40, 2)->OnComplete(Record("done"));
    Run(0.5);
    // No frame is stepped after this, so the end value and the completion callback must both come
    // from within Kill itself.
    t->Kill(true);
    EXPECT_FLOAT_EQ(node->localPosition().y, 40);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenTimelineTest, KillingATargetStopsOnlyItsTweens) {
    auto* a = MakeNode("a");
    auto* b = MakeNode("b");
    DOScaleX(a, 3, 1)->OnComplete(Record("a scale"));
    DOAnchorPos(a, Vec2{50, 50}, 1);
    DOScaleY(b, 3, 1)->SetEase(Ease::Linear)->OnComplete(Record("b scale"));
    Run(0.5);
    // The count covers both tweens on a, though they drive different properties. Killing them
    // skips their completion, while the tween on b goes on to its end.
    EXPECT_EQ(DOKill(a), 2);
    float frozen = a->localScale().x;
    Run(1);
    EXPECT_FLOAT_EQ(a->localScale().x, frozen);
    EXPECT_FLOAT_EQ(b->localScale().y, 3);
    EXPECT_EQ(events, std::vector<std::string>{"b scale"});
}

TEST_F(TweenTimelineTest, DestroyedTargetKillsItsTweensWithoutCompletion) {
    auto* node = MakeNode();
    auto t = DOLocalMoveX(node, 100, 1)->OnComplete(Record("done"))->OnUpdate(Record("update"));
    // Only the second part targets the node to be destroyed, and it has not begun when that
    // happens. The loss must still end the whole sequence, although the first part's target lives
    // on.
    auto seq = Sequence::Create()->Append(DOScale(MakeNode("other"), 2.f, 0.5f))->Append(DOScale(node, 2.f, 0.5f));
    seq->OnComplete(Record("sequence done"));
    Run(0.25);
    rt.runtime->Destroy(node);
    rt.Step(1, kDt);  // the node dies at the end of this frame
    // Drops the updates recorded while the node was alive, so that whatever is in the list at the
    // end came after its death.
    events.clear();
    Run(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTimelineTest, UnscaledTweensRunWhileTimeIsFrozen) {
    auto* paused = MakeNode("paused");
    auto* ui = MakeNode("ui");
    DOAnchorPosX(paused, 100, 1)->SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow unscaled time, so a time scale of 0 stops only the
    // other one.
    DOAnchorPosX(ui, 100, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    rt.runtime->time().timeScale = 0;
    Run(0.5);
    EXPECT_FLOAT_EQ(paused->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(ui->anchoredPosition().x, 50);
}

TEST_F(TweenTimelineTest, AFaultyCallbackIsLoggedAndOtherTweensGoOn) {
    engine::LogCapture logs;
    auto* node = MakeNode();
    // Throws at 0.25 s, while the tween below still has 0.25 s to go, so that one completes only
    // if the exception does not get out of the update.
    DOVirtual::Float(0, 1, 0.25f, nullptr)->OnComplete([] { throw std::runtime_error("boom"); });
    DOAnchorPosX(node, 10, 0.5f)->OnComplete(Record("done"));
    Run(1);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TweenTimelineTest, EachRuntimeGetsItsOwnScheduler) {
    DOVirtual::Float(0, 1, 10, nullptr);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 1u);
    // Ends the first runtime with its 10 s tween still pending; the scheduler seen under the next
    // runtime must start out empty.
    rt.runtime.reset();
    enginetest::RuntimeFixture fresh;
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
    int ticks = 0;
    DOVirtual::Float(0, 0, 0.125f, nullptr)->OnComplete([&] { ++ticks; });
    // The tween lasts one frame; the second frame checks that it does not complete again.
    fresh.Step(2, kDt);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
