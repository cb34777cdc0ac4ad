/*
 * Drives the timer task list by hand, one InitTimer call per heartbeat, and checks when tasks run,
 * pause and leave. Beat numbers the heartbeats and Record supplies an action that stores them, so
 * a test compares a whole history with expected pairs. The list is shared by the tests, so the
 * fixture empties it before and after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/extend/TimerTask.h"

namespace {

using Kp::Extend::TimerTask;

class TimerTaskTest : public ::testing::Test {
protected:
    TimerTaskTest() { TimerTask::taskList().clear(); }
    ~TimerTaskTest() override { TimerTask::taskList().clear(); }
    // Heartbeats 1..n; `runs` records (beat, runs left) of every call.
    void Beat(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the tasks run, so the first heartbeat is recorded as 1.
            ++beat;
            TimerTask::InitTimer();
        }
    }
    std::function<void(int)> Record() {
        // The action keeps the fixture's address, so it must not stay in the list after the
        // fixture is gone.
        return [this](int left) { runs.push_back({beat, left}); };
    }
    int beat = 0;
    std::vector<std::pair<int, int>> runs;
};

TEST_F(TimerTaskTest, CountedTaskRunsItsTimesOnePeriodApartAndLeavesOnePeriodAfter) {
    // Period 2 with 2 runs: it runs on beats 2 and 4 with 1 and 0 left, and leaves on beat 6.
    TimerTask::AddTask(2, Record(), "t", 2);
    Beat(5);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{2, 1}, {4, 0}}));
    EXPECT_TRUE(TimerTask::HaveTargetTask("t"));
    Beat(1);
    EXPECT_FALSE(TimerTask::HaveTargetTask("t")) << "removed on the sixth beat";

    TimerTask::AddTask(1, Record(), "never", 0);
    Beat(3);
    EXPECT_EQ(runs.size(), 2u) << "made with 0 runs never";
}

TEST_F(TimerTaskTest, EndlessTaskRunsEveryBeatUntilRemoved) {
    TimerTask::AddTask(1, Record(), "t", -1);
    Beat(3);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, -1}, {2, -1}, {3, -1}}));
    TimerTask::RemoveTaskByTarget("t");
    Beat(2);
    EXPECT_EQ(runs.size(), 3u);
}

TEST_F(TimerTaskTest, RemovingByTargetTakesTheLaterTaskOnly) {
    auto first = TimerTask::AddTask(1, Record(), "t", -1);
    TimerTask::AddTask(1, [](int) {}, "t", -1);
    TimerTask::RemoveTaskByTarget("t");
    ASSERT_EQ(TimerTask::taskList().size(), 1u);
    EXPECT_EQ(TimerTask::taskList()[0], first);
    EXPECT_TRUE(TimerTask::HaveTargetTask("t"));
}

TEST_F(TimerTaskTest, PausedTaskKeepsItsCount) {
    auto task = TimerTask::AddTask(3, Record(), "t", 1);
    Beat(2);
    task->Pause();
    Beat(5);
    EXPECT_TRUE(runs.empty());
    task->Resume();
    // Two beats counted before the pause and five ignored during it make beat 8 the third counted
    // one.
    Beat(1);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{8, 0}}));
}

TEST_F(TimerTaskTest, AnActionMayRemoveItselfAndAddAnother) {
    TimerTask::AddTask(1, [this](int) {
        TimerTask::RemoveTaskByTarget("self");
        TimerTask::AddTask(1, Record(), "next", 1);
    }, "self", -1);
    TimerTask::AddTask(1, Record(), "other", -1);
    // Beat 1 runs "other", then "self", which swaps itself for "next". On beat 2 "next" is the
    // newest, so its (2, 0) comes before the (2, -1) of "other".
    Beat(2);
    EXPECT_FALSE(TimerTask::HaveTargetTask("self"));
    // The walk runs from the newest task down.
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, -1}, {2, 0}, {2, -1}}));
}

}  // namespace
