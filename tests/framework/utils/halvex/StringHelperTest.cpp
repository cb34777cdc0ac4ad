/*
 * Tests the helpers for replacing, counting, cutting and pattern matching in strings. Each table
 * lists the expected return code beside the expected output, and most outputs start with a stale
 * value to show that a failing call writes them too.
 */
#include "framework/utils/halvex/StringHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/utils/halvex/CErrCode.h"

namespace {

using Halvex::Base::ErrCode::CErrCode;
using Halvex::Base::Str::StringHelper;

TEST(ReplaceFirstTest, Cases) {
    struct Case {
        const char* src;
        const char* oldValue;
        const char* newValue;
        int start;
        int code;
        const char* result;
    };
    // In "xabyab" the matches begin at 1 and 4. Starting at 2 skips the first and gives "xabyZ";
    // starting at 5 leaves just "b", so nothing is found. A start of 99 or -1 also reports not
    // found instead of throwing. When nothing is replaced, the result is a copy of the source.
    const Case cases[] = {
        {"xabyab", "ab", "Z", 2, 0, "xabyZ"},
        {"xabyab", "ab", "Z", 0, 0, "xZyab"},
        {"xabyab", "ab", "", 1, 0, "xyab"},
        {"xabyab", "ab", "Z", 5, StringHelper::REPLACE_NOT_FOUND, "xabyab"},
        {"xabyab", "ab", "Z", 99, StringHelper::REPLACE_NOT_FOUND, "xabyab"},
        {"xabyab", "ab", "Z", -1, StringHelper::REPLACE_NOT_FOUND, "xabyab"},
        {"ab", "abc", "Z", 0, StringHelper::REPLACE_SOURCE_TOO_SHORT, "ab"},
        {"ab", "", "Z", 0, StringHelper::REPLACE_OLD_VALUE_EMPTY, "ab"},
        {"", "ab", "Z", 0, CErrCode::ERR_BASE_STRING_INPUT_ERROR, ""},
    };
    for (const Case& c : cases) {
        std::string result = "stale";
        EXPECT_EQ(StringHelper::ReplaceFirst(c.src, c.oldValue, c.newValue, result, c.start), c.code)
            << c.src << " " << c.oldValue << " @" << c.start;
        EXPECT_EQ(result, c.result) << c.src << " " << c.oldValue << " @" << c.start;
    }
    EXPECT_EQ(StringHelper::REPLACE_NOT_FOUND, 50521);
    EXPECT_EQ(StringHelper::REPLACE_SOURCE_TOO_SHORT, 50522);
    EXPECT_EQ(StringHelper::REPLACE_OLD_VALUE_EMPTY, 50523);
}

TEST(CountStringTest, Cases) {
    struct Case {
        const char* src;
        const char* mark;
        int start;
        int code;
        int count;
    };
    // Matches do not overlap: "aaaa" holds "aa" twice, not three times. Starting "abab" at 1
    // leaves "bab" with one match. Finding none is a success with count 0, whereas an empty source
    // or mark is an error.
    const Case cases[] = {
        {"aabb", "ab", 0, 0, 2},
        {"abab", "ab", 0, 0, 2},
        {"abab", "ab", 1, 0, 1},
        {"aaaa", "aa", 0, 0, 2},
        {"xyz", "ab", 0, 0, 0},
        {"", "ab", 0, CErrCode::ERR_BASE_STRING_PARAMETER_ERROR, 0},
        {"ab", "", 0, CErrCode::ERR_BASE_STRING_PARAMETER_ERROR, 0},
    };
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_EQ(StringHelper::CountString(c.src, c.mark, count, c.start), c.code) << c.src << " " << c.mark;
        EXPECT_EQ(count, c.count) << c.src << " " << c.mark;
    }
}

TEST(DelLastCharTest, Cases) {
    struct Case {
        const char* src;
        const char* mark;
        int code;
        const char* result;
    };
    // The text is cut at the last mark and everything after it goes too, so "a,b" becomes "a" and
    // not "ab". A longer mark is removed whole. Without a mark the source comes back unchanged,
    // with an error code.
    const Case cases[] = {
        {"a,b,c,", ",", 0, "a,b,c"},
        {"a,b", ",", 0, "a"},
        {"path/to/file", "/", 0, "path/to"},
        {"a--b--", "--", 0, "a--b"},
        {"abc", ",", CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR, "abc"},
        {"", ",", CErrCode::ERR_BASE_STRING_INPUT_ERROR, ""},
    };
    for (const Case& c : cases) {
        std::string result = "stale";
        EXPECT_EQ(StringHelper::DelLastChar(c.src, c.mark, result), c.code) << c.src;
        EXPECT_EQ(result, c.result) << c.src;
    }
}

TEST(QuickValidateTest, Cases) {
    // The pattern may match anywhere, so "[0-9]" accepts "ab3cd"; checking the whole value takes ^
    // and $. A malformed pattern gives a code and not an exception.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"^[0-9]+$", "12a", CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR},
        {"^[0-9]+$", "123", 0},
        {"[0-9]", "ab3cd", 0},
        {"^[0-9]+$", "", CErrCode::ERR_BASE_STRING_PARAMETER_LENGTH_ERROR},
        {"([0-9", "123", CErrCode::ERR_BASE_STRING_PARAMETER_ERROR},
    };
    for (const auto& [express, value, code] : cases) {
        EXPECT_EQ(StringHelper::QuickValidate(express, value), code) << express << " " << value;
    }
}

}  // namespace
