/*
 * Runs coroutines on a component and steps the runtime frame by frame to pin down when each kind
 * of wait resumes. The routines write words to the owner's log, and the tests compare that log
 * after a known number of steps. The runtime's routineCount shows whether a routine has really
 * gone, be it by finishing, by a throw or with its owner.
 */
#include <gtest/gtest.h>

#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using engine::Routine;

struct Owner : engine::Component {
    std::vector<std::string> log;
    Routine Waits() {
        log.push_back("start");
        co_await engine::NextFrame();
        log.push_back("frame");
        co_await engine::Seconds(0.5f);
        log.push_back("half");
        co_await engine::EndOfFrame();
        log.push_back("eof");
    }
    Routine Child() {
        log.push_back("child");
        co_await engine::NextFrame();
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent after child");
    }
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            log.push_back("tick");
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Members are built in the order declared, so the runtime exists before the node below is
    // created.
    enginetest::RuntimeFixture rt;
    Owner* owner = engine::Node::Create("owner")->AddComponent<Owner>();
};

TEST_F(RoutineTest, FrameAndTimeWaits) {
    owner->StartRoutine(owner->Waits());
    EXPECT_EQ(owner->log, (std::vector<std::string>{"start"}));  // first step at once
    rt.Step();
    EXPECT_EQ(owner->log.back(), "frame");
    rt.Step(29, 1.f / 60.f);  // 29 frames: 0.483 s, not yet
    EXPECT_EQ(owner->log.back(), "frame");
    // The thirtieth frame brings the wait to 30 / 60 = 0.5 s.
    rt.Step(1);
    // The wait ends and the end-of-frame wait finishes in the same frame.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"start", "frame", "half", "eof"}));
    EXPECT_EQ(rt.runtime->routineCount(), 0u);
}

TEST_F(RoutineTest, UntilChecksOncePerFrame) {
    bool go = false;
    // The lambda captures nothing and takes pointers as parameters, because a coroutine copies its
    // parameters into its own frame. Captures would stay in the lambda object, a temporary that is
    // gone by the first Step.
    owner->StartRoutine([](Owner* o, bool* flag) -> Routine {
        co_await engine::Until([flag] { return *flag; });
        o->log.push_back("went");
    }(owner, &go));
    rt.Step(5);
    EXPECT_TRUE(owner->log.empty());
    go = true;
    rt.Step();
    EXPECT_EQ(owner->log, (std::vector<std::string>{"went"}));
}

TEST_F(RoutineTest, AwaitingAChildRunsItToTheEnd) {
    owner->StartRoutine(owner->Parent());
    EXPECT_EQ(owner->log, (std::vector<std::string>{"child"}));
    // One step finishes the child and resumes the parent too; the return costs no extra frame.
    rt.Step();
    EXPECT_EQ(owner->log, (std::vector<std::string>{"child", "child done", "parent after child"}));
}

TEST_F(RoutineTest, StoppedWithItsOwner) {
    owner->StartRoutine(owner->Forever());
    rt.Step(2);
    EXPECT_EQ(owner->log.size(), 2u);
    owner->node()->SetActive(false);
    EXPECT_EQ(rt.runtime->routineCount(), 0u);
    owner->node()->SetActive(true);
    rt.Step(2);
    EXPECT_EQ(owner->log.size(), 2u);  // deactivation stopped it for good

    owner->StartRoutine(owner->Forever());
    // The second routine ends by another path, destruction of the node, and the count is read
    // after one more step.
    rt.runtime->Destroy(owner->node());
    rt.Step();
    EXPECT_EQ(rt.runtime->routineCount(), 0u);
}

TEST_F(RoutineTest, OwnerDeactivatedInTheFirstStepStopsIt) {
    // A routine that hides its own object before its first wait.
    owner->StartRoutine([](Owner* o) -> Routine {
        // This runs inside StartRoutine, so the owner goes inactive while its routine is still
        // being started. The count must be zero straight afterwards.
        o->node()->SetActive(false);
        co_await engine::NextFrame();
        o->log.push_back("ran on hidden");
    }(owner));
    EXPECT_EQ(rt.runtime->routineCount(), 0u);
    owner->node()->SetActive(true);
    rt.Step(2);
    EXPECT_TRUE(owner->log.empty());
}

TEST_F(RoutineTest, StopByIdAndUnscaledWaitUnderTimeScaleZero) {
    auto id = owner->StartRoutine(owner->Forever());
    owner->StopRoutine(id);
    rt.Step();
    EXPECT_TRUE(owner->log.empty());

    // With scaled time standing still, the wait can only end on real time; 61 frames of 1/60 s
    // come to about 1.017 s.
    rt.runtime->time().timeScale = 0;
    owner->StartRoutine([](Owner* o) -> Routine {
        co_await engine::RealSeconds(1);
        o->log.push_back("real");
    }(owner));
    rt.Step(61);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    engine::LogCapture logs;
    owner->StartRoutine([]() -> Routine {
        co_await engine::NextFrame();
        // Thrown after a wait, so the exception arises inside Step, which must log it and carry
        // on.
        throw std::runtime_error("routine fault");
    }());
    rt.Step();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "routine fault"));
    EXPECT_EQ(rt.runtime->routineCount(), 0u);
}

}  // namespace
