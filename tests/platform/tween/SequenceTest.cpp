/*
 * Plays sequences on a runtime stepped by hand and checks both the values left on the nodes and
 * the order of the callbacks. The callbacks write names into the fixture's event list, so order is
 * compared as a list of strings. The tests cover the placing of parts on the timeline, one
 * oversized frame, restart and yoyo loops, killing, and lengths that suffer from float rounding.
 */
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace {

using namespace tween;

class SequenceTest : public tweentest::TweenTest {
protected:
    engine::Node* node = MakeNode();
    // Linear, so that the expected position is a plain fraction of the way; the tween's own
    // completion is recorded under its name.
    TweenPtr MoveX(float to, float duration, const std::string& name) {
        return DOAnchorPosX(node, to, duration)->SetEase(Ease::Linear)->OnComplete(Record(name + " done"));
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunInTimeOrder) {
    auto* other = MakeNode("other");
    auto seq = Sequence::Create();
    // Start and end of the parts in seconds: move 0 to 1, the joined scale 0 to 0.5, the interval
    // 1 to 1.5, the callback at 1.5, the inserted rotation 0.25 to 1.25, back 1.5 to 2. Insert
    // takes an absolute time and does not shift what is appended after it.
    seq->Append(MoveX(100, 1, "move"))
        ->Join(DOScale(other, 2.f, 0.5f)->OnComplete(Record("join done")))
        ->AppendInterval(0.5f)
        ->AppendCallback(Record("callback"))
        ->Insert(0.25f, DOLocalRotate(other, 90, 1)->OnComplete(Record("insert done")))
        ->Append(MoveX(0, 0.5f, "back"));
    seq->OnComplete(Record("sequence done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 2);

    Run(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"join done"});
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 50);
    // The rotation began at 0.25, so at 0.5 it is a quarter through its one second, on the default
    // curve.
    EXPECT_FLOAT_EQ(other->localRotationZ(), 90 * Evaluate(Ease::OutQuad, 0.25f));
    Run(1.25);  // 1.75: the interval is over, the last move is half way
    EXPECT_EQ(events, (std::vector<std::string>{"join done", "move done", "insert done", "callback"}));
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 50);
    Run(1);
    EXPECT_EQ(events, (std::vector<std::string>{"join done", "move done", "insert done", "callback", "back done",
                                                "sequence done"}));
    EXPECT_FLOAT_EQ(other->localRotationZ(), 90);
}

TEST_F(SequenceTest, OneLargeStepStillKeepsTheOrder) {
    auto seq = Sequence::Create();
    seq->Append(MoveX(10, 0.25f, "a"))->AppendCallback(Record("cb"))->Append(MoveX(20, 0.25f, "b"));
    seq->OnComplete(Record("sequence done"));
    // A single frame of 2 s passes the whole 0.5 s sequence, so all parts fall due at once and
    // must still fire in timeline order.
    rt.Step(1, 2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"a done", "cb", "b done", "sequence done"}));
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 20);
}

TEST_F(SequenceTest, RestartLoopsRewindToTheFirstStartValue) {
    // The guide hand: up, back, down, back, forever.
    node->SetAnchoredPosition({0, -40});
    auto seq = Sequence::Create();
    for (float y : {-70.f, -40.f, -10.f, -40.f}) seq->Append(DOAnchorPosY(node, y, 0.25f)->SetEase(Ease::Linear));
    int steps = 0;
    seq->SetLoops(-1)->OnStepComplete([&] { ++steps; });
    // Four moves of 0.25 s make a loop of 1 s. After 2.125 s two loops are done and the third is
    // half way through its first move, from -40 to -70, which gives -55.
    Run(2.125);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(node->anchoredPosition().y, -55);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
    auto seq = Sequence::Create();
    seq->Append(MoveX(100, 1, "there"))->Append(DOScale(node, 3.f, 1)->SetEase(Ease::Linear));
    seq->SetLoops(2, LoopType::Yoyo)->OnComplete(Record("sequence done"));
    // The forward pass takes 2 s, so 2.5 s is position 1.5 on the way back: the scale is half way
    // between 1 and 3, and the move, which lies before 1, has not been touched yet.
    Run(2.5);  // back through the scale half way
    EXPECT_FLOAT_EQ(node->localScale().x, 2);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 100);
    Run(1.5);
    EXPECT_FLOAT_EQ(node->localScale().x, 1);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 0);
    // Only the last event is compared, because the move records its own completion in the same
    // list.
    EXPECT_EQ(events.back(), "sequence done");
}

TEST_F(SequenceTest, CallbacksOnlySequenceFiresOnItsFirstUpdate) {
    // The returned pointer is dropped, so the sequence has to stay alive by itself until the next
    // frame. It has no length, and one frame runs both callbacks.
    Sequence::Create()->AppendCallback(Record("first"))->AppendCallback(Record("second"));
    rt.Step(1, kDt);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsTweens) {
    auto seq = Sequence::Create()->Append(MoveX(100, 1, "move"));
    Run(0.5);
    // Kill without an argument leaves the node where it is, at 50, and runs no completion
    // callback.
    seq->Kill();
    Run(1);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 50);
    EXPECT_TRUE(events.empty());
}

// 0.1f + 0.1f + 0.3f adds up to a little more than 0.5 and the sequence's
// single-precision length rounds down to 0.5: the last tween and the callback
// after it must still run when the sequence completes, in every loop.
TEST_F(SequenceTest, PartsAtTheEndRunWhenTheLengthRoundsBelowTheirSum) {
    struct Case {
        const char* name;
        const char* parts;  // t: a tween, i: an interval
        int loops;
    };
    const Case cases[] = {
        {"after tweens", "ttt", 1},
        {"after intervals", "iii", 1},
        {"after an interval that follows tweens", "tti", 1},
        {"restart loops", "ttt", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so events and position are reset before each.
        events.clear();
        node->SetAnchoredPosition({0, 0});
        auto seq = Sequence::Create();
        // Summed in double, so the excess that the sequence's float length loses is kept for the
        // comparison below.
        double total = 0;
        std::vector<std::string> loop;
        const float durations[] = {0.1f, 0.1f, 0.3f};
        for (int i = 0; i < 3; ++i) {
            total += durations[i];
            if (c.parts[i] == 'i') {
                seq->AppendInterval(durations[i]);
                continue;
            }
            std::string name = "tween " + std::to_string(i + 1);
            seq->Append(MoveX(static_cast<float>(i + 1), durations[i], name));
            loop.push_back(name + " done");
        }
        // Guards the premise: if the length did not round below the sum, the case would pass
        // without testing anything.
        ASSERT_LT(static_cast<double>(seq->Duration()), total);
        seq->AppendCallback(Record("end"));
        loop.push_back("end");
        seq->SetLoops(c.loops)->OnComplete(Record("sequence done"));

        // One second more than the loops need, so a callback fired too often would show up as
        // well.
        Run(0.5 * c.loops + 1);
        std::vector<std::string> expected;
        // The events of one pass repeat for each loop, while the sequence's own completion comes
        // once at the end. Intervals record nothing, so "iii" expects just "end" before it.
        for (int i = 0; i < c.loops; ++i) expected.insert(expected.end(), loop.begin(), loop.end());
        expected.push_back("sequence done");
        EXPECT_EQ(events, expected);
    }
}

}  // namespace
