/*
 * Checks the day counter kept for each key, using a clock moved by hand and a store held in
 * memory. SetUp installs the store globally, SetNewDay writes the current date into it, and
 * IsNewDay reads that date back and returns how many calendar days have passed. The last test runs
 * with no store installed.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/utils/Helper.h"
#include "framework/utils/IGlobalSave.h"
#include "tests/support/GameHarness.h"

namespace {

// Only dates are kept; ReadInt hands back the caller's default.
struct MemorySave : TZ::IGlobalSave {
    std::map<std::string, engine::DateTime> dates;
    void Sync() override {}
    std::optional<engine::DateTime> ReadDateTime(const std::string& key) override {
        auto it = dates.find(key);
        return it == dates.end() ? std::nullopt : std::optional(it->second);
    }
    void SaveDateTime(const std::string& key, const engine::DateTime& value) override { dates[key] = value; }
    int ReadInt(const std::string&, int d) override { return d; }
};

class HelperTest : public ::testing::Test {
protected:
    static testing_support::HarnessOptions Bare() {
        testing_support::HarnessOptions o;
        o.boot = false;
        o.startUnixMs = 1767260400000;  // 2026-01-01 10:00 UTC
        return o;
    }
    void SetUp() override { TZ::IGlobalSave::Set(&save); }
    // Clears the global pointer while save still exists, since members are destroyed after
    // TearDown.
    void TearDown() override { TZ::IGlobalSave::Set(nullptr); }
    void AdvanceHours(double hours) { h.clock().AdvanceSeconds(hours * 3600); }
    testing_support::GameHarness h{Bare()};
    MemorySave save;
};

TEST_F(HelperTest, ANeverStoredDayIsNew) { EXPECT_EQ(TZ::Helper::IsNewDay("SignDay"), 1); }

TEST_F(HelperTest, CountsCalendarDays) {
    TZ::Helper::SetNewDay("SignDay");
    EXPECT_EQ(save.dates["SignDay"], (engine::DateTime{2026, 1, 1, 0, 0, 0, 0, 4}));
    EXPECT_EQ(TZ::Helper::IsNewDay("SignDay"), 0);
    AdvanceHours(13.5);  // 23:30 the same day
    EXPECT_EQ(TZ::Helper::IsNewDay("SignDay"), 0);
    // Only 14.5 hours after the stored moment the count is 1, because dates are compared, not
    // spans of 24 hours; 48 hours more make it 3.
    AdvanceHours(1);  // 00:30 the next day
    EXPECT_EQ(TZ::Helper::IsNewDay("SignDay"), 1);
    AdvanceHours(48);
    EXPECT_EQ(TZ::Helper::IsNewDay("SignDay"), 3);
}

TEST_F(HelperTest, AClockSetBackIsNotANewDay) {
    TZ::Helper::SetNewDay("SignDay");
    // Thirty hours back is an earlier date, which gives 0 and not a negative count.
    AdvanceHours(-30);
    EXPECT_EQ(TZ::Helper::IsNewDay("SignDay"), 0);
}

TEST_F(HelperTest, UsesTheLocalDate) {
    h.clock().SetLocalOffsetSeconds(15 * 3600);  // 01:00 on 2 January, local
    TZ::Helper::SetNewDay("SignDay");
    EXPECT_EQ(save.dates["SignDay"].day, 2);
}

TEST(HelperWithoutSave, StartsFromDefaults) {
    TZ::IGlobalSave::Set(nullptr);
    testing_support::HarnessOptions o;
    o.boot = false;
    testing_support::GameHarness h(o);
    TZ::Helper::SetNewDay("SignDay");
    // Without a store the date set above is not kept, so the key still reads as new.
    EXPECT_EQ(TZ::Helper::IsNewDay("SignDay"), 1);
}

}  // namespace
