#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/utils/Timer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "tests/support/GameHarness.h"

namespace {

// A bare runtime on a fake clock; each test is a fresh run of the service.
class TimerTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    TimerTest() {
        engine::RuntimeOptions o;
        o.dataDir = data_.path();
        o.clock = std::make_shared<engine::FakeClock>();
        runtime_ = std::make_unique<engine::Runtime>(o);
    }

    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) runtime_->Step(dt);
    }
    // Frames until game time reaches `seconds`.
    void AdvanceTo(double seconds) {
        while (Now() < seconds - 1e-6) Step();
    }
    double Now() const { return runtime_->time().time; }
    // The game time of every call of the returned callback.
    TimerFunc Recorder(std::vector<double>& at) {
        return [this, &at] { at.push_back(Now()); };
    }

    testing_support::TempDir data_;
    std::unique_ptr<engine::Runtime> runtime_;
};

struct Owner {
    int calls = 0;
    void Tick() { ++calls; }
};
struct OtherOwner {
    int calls = 0;
    void Tick() { ++calls; }
};

TEST_F(TimerTest, IdsCountFromTenOhOneOnAPersistentCarrier) {
    EXPECT_EQ(Timer::SetTimeout(1, [] {}), 1001u);
    EXPECT_EQ(Timer::SetTimeout(1, [] {}), 1002u);
    engine::Node* carrier = runtime_->Find("TimerNode");
    ASSERT_NE(carrier, nullptr);
    EXPECT_NE(carrier->GetComponent<Timer>(), nullptr);
    EXPECT_TRUE(carrier->dontDestroyOnLoad());
    Timer::SetTimeout(1, [] {});
    int carriers = 0;
    for (auto& root : runtime_->roots()) carriers += root->name() == "TimerNode";
    EXPECT_EQ(carriers, 1);
}

TEST_F(TimerTest, TimeoutsAndIntervalsRunOnTheGameClock) {
    std::vector<double> once, thrice, endless, now;
    Timer::SetTimeout(0.5f, Recorder(once));
    Timer::SetInterval(1, Recorder(thrice), false, 3);
    const uint64_t forever = Timer::SetInterval(1, Recorder(endless), false, 0);
    Timer::SetInterval(2, Recorder(now), true, 1);
    EXPECT_EQ(now.size(), 1u) << "an immediate single run happens at once";
    EXPECT_FALSE(Timer::GetTimer(forever + 1).has_value()) << "and leaves no task behind";

    AdvanceTo(5.05);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NEAR(once[0], 0.5, 0.02);
    ASSERT_EQ(thrice.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(thrice[i], i + 1.0, 0.02);
    EXPECT_EQ(endless.size(), 5u);
    EXPECT_EQ(now.size(), 1u);
    EXPECT_EQ(Timer::ActiveCount(), 1u) << "only the endless task is left";

    Timer::ClearTimer(forever);
    Timer::ClearTimer(987654);  // unknown: nothing happens
    AdvanceTo(7);
    EXPECT_EQ(endless.size(), 5u);
    EXPECT_EQ(Timer::ActiveCount(), 0u);
}

TEST_F(TimerTest, ALateFrameRunsOnceAndCountsOnFromThatFrame) {
    std::vector<double> at;
    Timer::SetInterval(1, Recorder(at), false, 0);
    Step();
    Step(1, 3.5f);  // one frame of 3.5 s
    ASSERT_EQ(at.size(), 1u);
    const double ranAt = at[0];
    AdvanceTo(ranAt + 0.95);
    EXPECT_EQ(at.size(), 1u) << "not due again until a whole interval after the late frame";
    AdvanceTo(ranAt + 1.02);
    ASSERT_EQ(at.size(), 2u);
}

TEST_F(TimerTest, CallbacksMayScheduleAndClearTimersIncludingThemselves) {
    std::vector<std::string> journal;
    uint64_t self = 0;
    int selfRuns = 0;
    // A last run schedules a zero-delay task: it runs in the same pass.
    Timer::SetTimeout(1, [&] {
        journal.push_back("first");
        Timer::SetTimeout(0, [&] { journal.push_back("scheduled inside"); });
    });
    // The task after it in the list is still checked in that pass.
    Timer::SetTimeout(1, [&] { journal.push_back("second"); });
    self = Timer::SetInterval(1, [&] {
        ++selfRuns;
        Timer::ClearTimer(self);
    });
    AdvanceTo(1.05);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "scheduled inside"}));
    AdvanceTo(3);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(Timer::ActiveCount(), 0u);
}

TEST_F(TimerTest, FreedTaskObjectsAreReusedWhileTheirLastCallbackRuns) {
    // The last run's task is free before its callback: a new task made inside
    // may be that same object, and the running callback is not disturbed.
    int outer = 0, inner = 0;
    Timer::SetTimeout(0.5f, [&] {
        Timer::SetTimeout(0.5f, [&] { ++inner; });
        ++outer;
    });
    AdvanceTo(0.52);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(Timer::FreeCount(), 0u) << "the freed object went to the new task";
    AdvanceTo(1.1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(Timer::FreeCount(), 1u);
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndItsTaskStillRetires) {
    engine::LogCapture logs;
    int after = 0;
    Timer::SetTimeout(0.5f, [] { throw std::runtime_error("boom"); });
    Timer::SetTimeout(0.5f, [&] { ++after; });
    AdvanceTo(0.6);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(after, 1) << "the pass goes on";
    EXPECT_EQ(Timer::ActiveCount(), 0u);
}

TEST_F(TimerTest, CallerLateCollapsesRequestsIntoOneRun) {
    std::vector<double> at;
    TimerFunc late = Recorder(at);
    for (int i = 0; i < 3; ++i) Timer::CallerLate(late);
    Step();
    EXPECT_EQ(at.size(), 1u);
    Timer::CallerLate(late);  // a new request after the run
    Step();
    EXPECT_EQ(at.size(), 2u);
}

TEST_F(TimerTest, LookUpAndClearByCallbackAndByClass) {
    Owner a, b;
    OtherOwner other;
    Timer::SetInterval(1, TimerFunc::Of(&a, &Owner::Tick));
    const uint64_t bId = Timer::SetInterval(2, TimerFunc::Of(&b, &Owner::Tick));
    Timer::SetInterval(1, TimerFunc::Bind(&a, [&a] { a.Tick(); }));
    Timer::SetInterval(1, TimerFunc::Of(&other, &OtherOwner::Tick));

    auto found = Timer::GetTimer(TimerFunc::Of(&b, &Owner::Tick));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->ID, bId);
    EXPECT_FLOAT_EQ(found->lifeCycle, 2.f);
    AdvanceTo(1);
    EXPECT_NEAR(Timer::GetTimer(bId)->progress(), 0.5f, 0.02f);

    Timer::ClearTimer(TimerFunc::Of(&a, &Owner::Tick));
    EXPECT_EQ(Timer::ActiveCount(), 3u);
    Timer::ClearTimer(&b);  // every task of an Owner, the bound closure too
    EXPECT_EQ(Timer::ActiveCount(), 1u);
    EXPECT_TRUE(Timer::GetTimer(TimerFunc::Of(&other, &OtherOwner::Tick)).has_value());
    Timer::ClearTimers();
    EXPECT_EQ(Timer::ActiveCount(), 0u);
}

// A screen that schedules the ways a screen does: a closure, an interval
// and one of its methods.
struct CountdownPanel : engine::Component {
    int calls = 0;
    void Tick() { ++calls; }
    void Schedule() {
        Timer::SetTimeout(this, 1, [this] { ++calls; });
        Timer::SetInterval(this, 0.5f, [this] { ++calls; });
        Timer::SetTimeout(this, 2, &CountdownPanel::Tick);
    }
};
struct OtherPanel : engine::Component {
    int calls = 0;
};

TEST_F(TimerTest, TasksScheduledFromAnObjectAreClearedWithItAndNeverOutliveIt) {
    auto* panel = engine::Node::Create("CountdownPanel")->AddComponent<CountdownPanel>();
    auto* other = engine::Node::Create("OtherPanel")->AddComponent<OtherPanel>();
    panel->Schedule();
    Timer::SetInterval(other, 1, [other] { ++other->calls; });
    EXPECT_EQ(Timer::ActiveCount(), 4u);
    Timer::ClearTimer(panel);
    EXPECT_EQ(Timer::ActiveCount(), 1u) << "closures and methods alike are the panel's";

    // Destroyed while its timers are pending: none of them runs.
    panel->Schedule();
    runtime_->Destroy(panel->node());
    AdvanceTo(3);
    EXPECT_EQ(Timer::ActiveCount(), 1u);
    EXPECT_EQ(other->calls, 3) << "another object's timer goes on";
}

}  // namespace
