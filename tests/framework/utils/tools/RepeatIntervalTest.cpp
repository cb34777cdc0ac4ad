/*
 * Runs the repeating timer of Tools on simulated time and counts its two callbacks. The table
 * starts one timer per row, advances the harness and compares both counters with the row. A
 * separate test stops an endless timer through its handle.
 */
#include <gtest/gtest.h>

#include "framework/utils/Tools.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

struct RepeatCase {
    // Adds one call at the start that does not use up repeatCount: a count of 1 gives two calls by
    // 5.1 seconds.
    bool isTrigger;
    // A negative count repeats without end, so the end callback is not called.
    int repeatCount;
    float interval;
    // Mostly falls between two ticks, so rounding cannot change the count: 2.05 seconds at 0.1 is
    // 20 ticks, plus the one at the start.
    double seconds;
    int repeats;
    int ends;
};

class RepeatTimerTest : public ::testing::Test {
protected:
    testing_support::HarnessOptions Bare() {
        testing_support::HarnessOptions o;
        o.boot = false;
        return o;
    }
    GameHarness h{Bare()};
    int repeats = 0, ends = 0;
};

class RepeatIntervalTest : public RepeatTimerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatIntervalTest, CountsLoopsAndEnds) {
    const auto& c = GetParam();
    TZ::Tools::Instance().RepeatInterval(c.isTrigger, c.repeatCount, c.interval, [&] { ++repeats; }, [&] { ++ends; });
    h.advance(c.seconds);
    EXPECT_EQ(repeats, c.repeats);
    EXPECT_EQ(ends, c.ends);
}

INSTANTIATE_TEST_SUITE_P(Table, RepeatIntervalTest,
                         ::testing::Values(RepeatCase{true, 1, 5, 0, 1, 0},      // triggered at once
                                           RepeatCase{true, 1, 5, 4.9, 1, 0},    // not yet
                                           RepeatCase{true, 1, 5, 5.1, 2, 1},    // then once more and the end
                                           RepeatCase{false, 3, 1, 3.5, 3, 1},
                                           RepeatCase{false, 3, 1, 10, 3, 1},    // stops after its count
                                           RepeatCase{false, -1, 1, 10.5, 10, 0}, // endless never ends
                                           RepeatCase{true, -1, 0.1f, 2.05, 21, 0}));

TEST_F(RepeatTimerTest, KillStopsIt) {
    auto timer = TZ::Tools::Instance().RepeatInterval(false, -1, 1, [&] { ++repeats; }, nullptr);
    h.advance(2.5);
    EXPECT_TRUE(timer.IsActive());
    timer.Kill();
    // Five more intervals pass, but the count stays at the two calls made before Kill.
    h.advance(5);
    EXPECT_EQ(repeats, 2);
    EXPECT_FALSE(timer.IsActive());
}

}  // namespace
