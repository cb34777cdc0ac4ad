/*
 * Checks three small engine helpers by value: the bounds and repeatability of Random, the
 * conversion between Unix milliseconds and calendar fields in Clock, and the names ResolveInside
 * accepts below a root.
 */
#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/PathResolver.h"
#include "platform/engine/Random.h"

namespace {

TEST(RandomTest, RangeHasAnExclusiveTopAndMinWhenEmpty) {
    engine::Random r(1);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(1, 4);
        EXPECT_GE(v, 1);
        EXPECT_LT(v, 4);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    // Equal seeds must give equal draws.
    engine::Random a(42), b(42);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(ClockTest, CalendarConversions) {
    struct Case {
        int64_t ms;
        int offset;
        engine::DateTime expect;
    };
    // The last field is the weekday counted from Sunday as 0, so Thursday, 1 January 1970, has 4.
    // The offset is in seconds.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 0, 4}},
        {1767225600000, 0, {2026, 1, 1, 0, 0, 0, 0, 4}},
        {1767225600000, -3600, {2025, 12, 31, 23, 0, 0, 0, 3}},
        {951782400000 + 86399999, 0, {2000, 2, 29, 23, 59, 59, 999, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Clock::FromUnixMs(c.ms, c.offset), c.expect) << c.ms;
        // ToUnixMs takes no offset, so only the UTC cases can go back.
        if (c.offset == 0) {
            EXPECT_EQ(engine::Clock::ToUnixMs(c.expect), c.ms);
        }
    }
}

TEST(PathResolverTest, OnlyNamesInsideTheRoot) {
    const char* refused[] = {"", "/etc/passwd", "../x", "a/../../b", "a\\b", "c:x"};
    for (auto* name : refused) EXPECT_FALSE(engine::ResolveInside("root", name)) << name;
    EXPECT_EQ(*engine::ResolveInside("root", "item/10001.bytes"), std::filesystem::path("root/item/10001.bytes"));
}

}  // namespace
