/*
 * Checks what PVX_SDK carries over in the settings store from one start to the next: the register
 * date, an open count tied to the build version, and the last day counted as new. A start is
 * played by making a new PVX_SDK over the same store, sometimes after a game restart or a clock
 * change. The tests then compare what the object returns with what the store holds. The last test
 * turns to the clock instead and measures time in and out of focus.
 */
#include <limits>
#include <optional>
#include <string>

#include "framework/utils/Saturating.h"
#include "platform/engine/SettingsStore.h"
#include "sdk/analytics/PVX_SDK.h"
#include "tests/sdk/SdkFixture.h"

namespace sdktest {
namespace {

constexpr int64_t kJan1 = 1767225600000;  // 2026-01-01 00:00 UTC
constexpr int64_t kHourMs = 3600000;

class PVX_SDKTest : public SdkFixture {
protected:
    static engine::SettingsStore& Store() { return engine::SettingsStore::Get(); }
};

TEST_F(PVX_SDKTest, TheFirstStartKeepsItsChinaDateForEveryLaterStart) {
    PVX_SDK first;
    first.InitAnalytics();
    // Midnight UTC is eight in the morning in China.
    EXPECT_EQ(first.registerDate, "1/1/2026 8:00 AM");
    EXPECT_EQ(Store().GetString("registerDate"), "1/1/2026 8:00 AM");
    EXPECT_EQ(Store().GetString("lastOpenDate"), "1/1/2026 8:00 AM");

    game().restart();
    // Thirty hours on it is 2 January, 2:00 PM in China, so a date taken anew at this start would
    // not match the first one.
    game().clock().SetUnixMs(kJan1 + 30 * kHourMs);
    PVX_SDK later;
    later.InitAnalytics();
    EXPECT_EQ(later.registerDate, "1/1/2026 8:00 AM");
    EXPECT_EQ(later.lastOpenDate, "1/1/2026 8:00 AM");
}

TEST_F(PVX_SDKTest, OpenCountGrowsWithinOneBuildVersionAndHoldsOnAnother) {
    // An empty optional leaves its key out of the store, which is not the same as storing 0.
    struct Case {
        const char* name;
        std::optional<int> lastVersion, openCount;
        int expectedCount;
    };
    const Case cases[] = {
        {"first start", std::nullopt, std::nullopt, 1},
        {"same version", 230, 4, 5},
        {"other version", 229, 4, 4},
        {"at the int maximum", 230, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        // The cases share one store, so both keys go first; otherwise a case without a value would
        // read the one left by the case before.
        Store().DeleteKey("lastVersion");
        Store().DeleteKey("openCount");
        if (c.lastVersion) Store().SetInt("lastVersion", *c.lastVersion);
        if (c.openCount) Store().SetInt("openCount", *c.openCount);
        PVX_SDK sdk;
        EXPECT_EQ(sdk.GetOpenCount(), c.expectedCount) << c.name;
        EXPECT_EQ(Store().GetInt("openCount"), c.expectedCount) << c.name;
        EXPECT_EQ(Store().GetInt("lastVersion"), 230) << c.name;
        // The first call stored version 230, so this one counts as the same version even in the
        // "other version" case: 4 is held, then becomes 5. At the int maximum the sum stays put
        // instead of overflowing.
        EXPECT_EQ(sdk.GetOpenCount(), SaturatingAdd(c.expectedCount, 1)) << c.name << ", the next start";
    }
}

TEST_F(PVX_SDKTest, TheOpenEventHoldsTheCountsAndOnlyTheFirstStartIsLifeFirst) {
    PVX_SDK sdk;
    const nlohmann::json first = sdk.SendAppOpen();
    EXPECT_EQ(first, (nlohmann::json{{"count", 1}, {"life_first", true}, {"day_first", true}}));
    // The counts outlive the restart while the clock stays on the same day, so both "first" flags
    // turn false.
    game().restart();
    PVX_SDK again;
    EXPECT_EQ(again.SendAppOpen(), (nlohmann::json{{"count", 2}, {"life_first", false}, {"day_first", false}}));
}

TEST_F(PVX_SDKTest, DayFirstComparesTheLastNewDayWithTodayInLocalTime) {
    struct Case {
        const char* name;
        int64_t now;
        int localOffsetSeconds;
        std::optional<std::string> lastDay;
        bool expected;
        std::string writtenLastDay;  // what "lastDay" holds afterwards
    };
    // Calendar dates decide, not elapsed hours: two seconds across midnight make a new day, while
    // almost 23 hours within one date do not. A stored day later than today is kept and is not
    // new; text that is no date counts as never checked.
    const Case cases[] = {
        {"never checked", kJan1 + 9 * kHourMs, 0, std::nullopt, true, "1/1/2026 9:00:00 AM"},
        {"earlier today", kJan1 + 23 * kHourMs, 0, "1/1/2026 12:00:05 AM", false, "1/1/2026 12:00:05 AM"},
        {"yesterday", kJan1 + 1000, 0, "12/31/2025 11:59:59 PM", true, "1/1/2026 12:00:01 AM"},
        {"clock set back", kJan1, 0, "1/2/2026 9:00:00 AM", false, "1/2/2026 9:00:00 AM"},
        {"no date", kJan1, 0, "junk", true, "1/1/2026 12:00:00 AM"},
        // 20:00 UTC is already the next day eight hours east.
        {"local day", kJan1 + 20 * kHourMs, 8 * 3600, "1/1/2026 10:00:00 PM", true, "1/2/2026 4:00:00 AM"},
    };
    for (const Case& c : cases) {
        game().clock().SetUnixMs(c.now);
        game().clock().SetLocalOffsetSeconds(c.localOffsetSeconds);
        Store().DeleteKey("lastDay");
        if (c.lastDay) Store().SetString("lastDay", *c.lastDay);
        PVX_SDK sdk;
        EXPECT_EQ(sdk.CheckDayFirst(), c.expected) << c.name;
        EXPECT_EQ(Store().GetString("lastDay"), c.writtenLastDay) << c.name;
        // Whatever the first check found, the stored day is now today or later, so a repeat is
        // never new.
        EXPECT_FALSE(sdk.CheckDayFirst()) << c.name << ", checked again";
    }
}

TEST_F(PVX_SDKTest, FocusKeepsTheTimeSinceStartAndMeasuresTheTimeAway) {
    PVX_SDK sdk;
    game().advance(2);
    EXPECT_EQ(sdk.OnFocus(false), 0);
    EXPECT_NEAR(sdk.focusTime, 2500, 20);  // the fixture's half second plus two
    game().advance(3);
    // Regaining focus returns the milliseconds since focus was lost, while losing it returned 0
    // and only noted the time.
    EXPECT_NEAR(sdk.OnFocus(true), 3000, 20);
}

}  // namespace
}  // namespace sdktest
