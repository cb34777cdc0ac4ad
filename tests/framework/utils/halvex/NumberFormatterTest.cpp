/*
 * Tests three number helpers through tables of input and expected text or value: short forms with
 * a sign such as K or M, whole powers, and byte sizes with a unit.
 */
#include "framework/utils/halvex/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Halvex::Base::Str::NumberFormatter;

// Each position is the power of ten at which the sign of the same index starts: 3 goes with K for
// thousands, 6 with M for millions.
const std::vector<int> kPositions{3, 6};
const std::vector<std::string> kSigns{"K", "M"};

TEST(BriefNumberTest, Cases) {
    struct Case {
        std::int64_t num;
        int integerCount;
        int decimals;
        const char* text;
    };
    // integerCount is the least number of digits that must stay before the point. For 12345678 and
    // 3, millions would leave just 12, so thousands are used: 12345.68K. With 1 the millions are
    // enough: 12.35M. Trailing zeros are dropped, and the negative number stays unshortened.
    const Case cases[] = {
        {1500, 1, 1, "1.5K"},
        {2000, 1, 2, "2K"},
        {999, 1, 2, "999"},
        {12345678, 3, 2, "12345.68K"},
        {12345678, 1, 2, "12.35M"},
        {1000000, 1, 0, "1M"},
        {1500, 1, 0, "2K"},
        {-1500, 1, 1, "-1500"},
        {0, 1, 3, "0"},
        {1500, 4, 1, "1500"},
        // Exact halves round away from zero.
        {2500, 1, 0, "3K"},
        {1125, 1, 2, "1.13K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatter::BriefNumber(c.num, kPositions, kSigns, c.integerCount, c.decimals), c.text)
            << c.num << " " << c.integerCount << " " << c.decimals;
    }
}

// The calls try, in turn, lists of different length, negative decimals, no integer digits, empty
// lists, falling positions and a negative position.
TEST(BriefNumberTest, BadArgumentsGiveTheEmptyText) {
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, {3}, kSigns, 1, 1), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, kPositions, kSigns, 1, -1), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, kPositions, kSigns, 0, 1), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, {}, {}, 1, 1), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, {6, 3}, kSigns, 1, 1), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, {-3, 6}, kSigns, 1, 1), "");
}

TEST(BriefNumberTest, ManyDecimalsStillTrimToTheExactValue) {
    // The 4999 zeros after 1.5 must be trimmed, and a fixed-size text buffer would not hold them.
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, kPositions, kSigns, 1, 5000), "1.5K");
}

TEST(PowTest, Cases) {
    // Zero to the power 0 is 1, while a negative base or exponent gives 0, so 2^-1 is 0 and not
    // 0.5.
    const std::tuple<double, int, double> cases[] = {
        {2, 10, 1024}, {10, 3, 1000}, {1.5, 2, 2.25}, {7, 0, 1}, {0, 0, 1}, {-2, 3, 0}, {2, -1, 0}};
    for (const auto& [base, exponent, expected] : cases) {
        EXPECT_EQ(NumberFormatter::Pow(base, exponent), expected) << base << "^" << exponent;
    }
}

TEST(ToBytesStringTest, Cases) {
    // Sizes show three significant digits in steps of 1024. 1000 would need four, so it becomes
    // 1000 / 1024 = 0.977KB, and 1152 / 1024 = 1.125 rounds to 1.13KB. PB is the last unit, so
    // larger sizes keep their digits there, as in 2000PB.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0B"},
        {512, "512B"},
        {999, "999B"},
        {1000, "0.977KB"},
        {1023, "0.999KB"},
        {1536, "1.5KB"},
        {1152, "1.13KB"},
        {1024 * 1024, "1MB"},
        {1023487, "999KB"},
        // 999.5 KB and up would print 1E+03KB: they move on to megabytes.
        {1023488, "0.976MB"},
        {1023500, "0.976MB"},
        {1048575, "1MB"},
        {5ull << 30, "5GB"},
        {3ull << 40, "3TB"},
        {1ull << 50, "1PB"},
        {2000ull << 50, "2000PB"},
        {std::numeric_limits<std::uint64_t>::max(), "16384PB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(NumberFormatter::ToBytesString(bytes), text) << bytes;
    }
}

TEST(ToBytesStringTest, EveryWidthAgrees) {
    EXPECT_EQ(NumberFormatter::ToBytesString(std::int32_t{1536}), "1.5KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(std::int64_t{1536}), "1.5KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(std::uint32_t{1536}), "1.5KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(std::uint64_t{1536}), "1.5KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(std::numeric_limits<std::uint32_t>::max()), "4GB");
    EXPECT_EQ(NumberFormatter::ToBytesString(std::int32_t{-5}), "-5B");
    // Negative sizes stay in bytes whatever their magnitude, so three significant digits turn this
    // one into exponent form.
    EXPECT_EQ(NumberFormatter::ToBytesString(std::int32_t{-123456}), "-1.23E+05B");
}

TEST(ToBytesStringTest, UnitTable) {
    const std::vector<std::string_view> units(NumberFormatter::unitArray.begin(), NumberFormatter::unitArray.end());
    EXPECT_EQ(units, (std::vector<std::string_view>{"B", "KB", "MB", "GB", "TB", "PB"}));
}

}  // namespace
