/*
 * Tests conversions between text and typed values, lists, maps, number bases and raw bytes.
 * Convert wraps the central call, TryConvertValue, and most single-value tests go through it; the
 * list and map tests then show that items follow the same rules. The last fixture repeats some
 * conversions under a locale that uses a decimal comma.
 */
#include "framework/utils/halvex/TypeChangeHelper.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <map>
#include <string>
#include <vector>

namespace {

using Halvex::Base::ErrCode::CErrCode;
using Halvex::Base::TypeChange::TypeChangeHelper;

// Returns code and value together, so that one comparison checks both. The value starts at its
// default, so a failure seen through this helper cannot show whether the call reset it or left it
// alone.
template <class T>
std::pair<int, T> Convert(std::string_view text) {
    T value{};
    const int code = TypeChangeHelper::TryConvertValue(text, value);
    return {code, value};
}

struct IntCase {
    const char* text;
    int code;
    int value;
};

TEST(TryConvertValueTest, IntTexts) {
    // Blanks around the number are ignored, but the rest must be a number to its last character,
    // which rules out "4x" and "1.5". One sign is allowed, not two. 2147483648 is one more than a
    // 32-bit int can hold and is refused, not wrapped.
    const IntCase cases[] = {
        {"42", 0, 42},
        {"-7", 0, -7},
        {"+8", 0, 8},
        {" 12 ", 0, 12},
        {"4x", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0},
        {"", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0},
        {"   ", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0},
        {"1.5", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0},
        {"+-3", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0},
        {"2147483648", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(Convert<int>(c.text), std::make_pair(c.code, c.value)) << '"' << c.text << '"';
    }
}

TEST(TryConvertValueTest, FailureResetsTheResult) {
    // Starts away from zero, so the 0 below must have been written by the failing call.
    int value = 99;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("oops", value), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    EXPECT_EQ(value, 0);
}

// The 8-bit types belong in this list because streams treat them as characters; here "65" has to
// mean the number 65.
template <class T>
class IntegerWidthTest : public ::testing::Test {};
using IntegerTypes = ::testing::Types<std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                                      std::uint32_t, std::int64_t, std::uint64_t>;
TYPED_TEST_SUITE(IntegerWidthTest, IntegerTypes);

TYPED_TEST(IntegerWidthTest, AcceptsItsRangeAndRefusesOverflow) {
    using T = TypeParam;
    const T max = std::numeric_limits<T>::max();
    const T min = std::numeric_limits<T>::min();
    EXPECT_EQ(Convert<T>(std::to_string(max)), std::make_pair(0, max));
    EXPECT_EQ(Convert<T>(std::to_string(min)), std::make_pair(0, min));
    // One past the top: the last digit bumped (no type's maximum ends in 9).
    std::string over = std::to_string(max);
    // For std::uint8_t "255" becomes "256". Working on the text avoids computing max + 1, which
    // would overflow the widest types.
    over.back() = static_cast<char>(over.back() + 1);
    EXPECT_EQ(Convert<T>(over).first, CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    if constexpr (std::is_unsigned_v<T>) {
        // Some C parsing functions accept "-1" for unsigned types and wrap it to the maximum; here
        // it has to be an error.
        EXPECT_EQ(Convert<T>("-1").first, CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    }
}

struct DoubleCase {
    const char* text;
    int code;
    double value;
};

TEST(TryConvertValueTest, FloatingTexts) {
    // The decimal separator is a point in every case, and "1,5" is refused instead of being read
    // as 1. "inf" and "nan" are refused although they name floating values, and 1e999 is refused
    // because it lies beyond the range of double.
    const DoubleCase cases[] = {
        {"1.5", 0, 1.5},
        {" -2.25 ", 0, -2.25},
        {"3e2", 0, 300.0},
        {".5", 0, 0.5},
        {"1,5", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0.0},
        {"inf", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0.0},
        {"nan", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0.0},
        {"1e999", CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, 0.0},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(Convert<double>(c.text), std::make_pair(c.code, c.value)) << c.text;
    }
    EXPECT_EQ(Convert<float>("0.1"), std::make_pair(0, 0.1f));
}

TEST(TryConvertValueTest, BoolIsTrueForAnythingButZero) {
    // Words are not interpreted: "false" and "no" are texts other than "0" and so give true. Only
    // empty text fails.
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true}, {"false", true}, {"no", true}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Convert<bool>(text), std::make_pair(0, expected)) << text;
    }
    EXPECT_EQ(Convert<bool>("").first, CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
}

TEST(TryConvertValueTest, StringIsTheTextItself) {
    // Blanks are kept here, unlike for numbers, but empty text is still an error. Map entries such
    // as "3:" are therefore skipped when the values are strings.
    EXPECT_EQ(Convert<std::string>(" a b "), std::make_pair(0, std::string(" a b ")));
    EXPECT_EQ(Convert<std::string>("").first, CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
}

enum class Colour : std::int16_t { Red = 1, Blue = 7 };

TEST(TryConvertValueTest, EnumsReadTheirNumberOnly) {
    EXPECT_EQ(Convert<Colour>("7"), std::make_pair(0, Colour::Blue));
    // Names are not looked up. The failed result is Colour{}, the value 0, which is neither Red
    // nor Blue.
    EXPECT_EQ(Convert<Colour>("Blue"), std::make_pair(CErrCode::ERR_BASE_TYPE_CHANGE_ERROR, Colour{}));
    // 40000 fits an int but not the enum's underlying std::int16_t, which ends at 32767.
    EXPECT_EQ(Convert<Colour>("40000").first, CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
}

TEST(TryConvertValueTest, TypesWithoutTextFormKeepTheirDefault) {
    // Code 0 does not prove that the text was read: for these types the call succeeds and leaves
    // the default value.
    EXPECT_EQ(Convert<char>("a"), std::make_pair(0, '\0'));
    EXPECT_EQ(Convert<long double>("1.5"), std::make_pair(0, 0.0L));
}

TEST(TryConvertValueTest, ListsAndMapsNest) {
    EXPECT_EQ(Convert<std::vector<int>>("1,2,x,3"), std::make_pair(0, std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Convert<std::vector<int>>("   ").first, CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);

    const std::map<int, std::string> pairs{{1, "a"}, {2, "b"}};
    // The first entry for key 1 wins over "1:c", "bad" has no colon, and "3:" has an empty value;
    // the last two are dropped without an error.
    EXPECT_EQ((Convert<std::map<int, std::string>>("1:a,2:b,1:c,bad,3:")), std::make_pair(0, pairs));

    // Inner values are read by the same rules: each list token is one inner list.
    const std::vector<std::vector<int>> lists{{4}, {5}};
    // The comma is used up by the outer list, so each inner list receives one number: the result
    // is {4} and {5}, not a single {4, 5}.
    EXPECT_EQ(Convert<std::vector<std::vector<int>>>("4,5"), std::make_pair(0, lists));
    const std::vector<std::map<int, int>> maps{{{1, 2}}, {{3, 4}}};
    EXPECT_EQ((Convert<std::vector<std::map<int, int>>>("1:2,3:4")), std::make_pair(0, maps));
    const std::map<int, std::vector<double>> mapOfLists{{1, {0.5}}, {2, {1.5}}};
    EXPECT_EQ((Convert<std::map<int, std::vector<double>>>("1:0.5,2:1.5")), std::make_pair(0, mapOfLists));
}

TEST(ConvertStringToAnyListTest, SkipsItemsThatDoNotConvert) {
    struct Case {
        const char* text;
        char separator;
        int code;
        std::vector<int> items;
    };
    // Blanks around items are ignored, and empty items are skipped just like "x". A text with no
    // usable item still succeeds with an empty list; an error is given only when the whole text is
    // empty or blank.
    const Case cases[] = {
        {"1,2,x,3", ',', 0, {1, 2, 3}},
        {" 1, 2 ,,3 ", ',', 0, {1, 2, 3}},
        {"5|6", '|', 0, {5, 6}},
        {"x", ',', 0, {}},
        {"", ',', CErrCode::ERR_BASE_STRING_PARAMETER_ERROR, {}},
        {"   ", ',', CErrCode::ERR_BASE_STRING_PARAMETER_ERROR, {}},
    };
    for (const Case& c : cases) {
        // The 9 must disappear in every case, so the call replaces the list and does not append to
        // it.
        std::vector<int> items{9};
        EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyList(c.text, items, c.separator), c.code) << c.text;
        EXPECT_EQ(items, c.items) << c.text;
    }
}

TEST(ConvertStringToAnyMapTest, FirstKeyWinsAndBadEntriesAreSkipped) {
    struct Case {
        const char* text;
        int code;
        std::map<int, std::string> pairs;
    };
    // An entry needs exactly one colon, so "1:a:b" is skipped whole; "x:y" is skipped because x is
    // no int. That leaves 4 as the only key.
    const Case cases[] = {
        {"1:a,2:b,1:c,bad,3:", 0, {{1, "a"}, {2, "b"}}},
        {"1:a:b,x:y,,4:d", 0, {{4, "d"}}},
        {"  7:seven  ", 0, {{7, "seven"}}},
        {" ", CErrCode::ERR_BASE_STRING_PARAMETER_ERROR, {}},
    };
    for (const Case& c : cases) {
        std::map<int, std::string> pairs{{0, "old"}};
        EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap(c.text, pairs), c.code) << c.text;
        EXPECT_EQ(pairs, c.pairs) << c.text;
    }
    std::map<std::string, int> custom;
    // The separator between key and value comes first, the one between entries second.
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap("a=1;b=2", custom, '=', ';'), 0);
    EXPECT_EQ(custom, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(ParseListToStringTest, JoinsItemTexts) {
    std::string text = "old";
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::vector<int>{1, -2, 3}, text), 0);
    EXPECT_EQ(text, "1,-2,3");
    // An empty item keeps its place and shows as two separators in a row.
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::vector<std::string>{"a", "", "b"}, text, '|'), 0);
    EXPECT_EQ(text, "a||b");
    // Doubles are written in short form, 0.1 and not a long run of digits.
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::vector<double>{0.1, 2.5}, text), 0);
    EXPECT_EQ(text, "0.1,2.5");
    // Enums are written as their numbers, the form in which they are read back.
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::vector<Colour>{Colour::Red, Colour::Blue}, text), 0);
    EXPECT_EQ(text, "1,7");
    EXPECT_EQ(TypeChangeHelper::ParseListToString(std::vector<int>{}, text), 0);
    EXPECT_EQ(text, "");
}

TEST(ConvertBaseTest, Cases) {
    struct Case {
        const char* value;
        int from;
        int to;
        int code;
        const char* out;
    };
    // Values are 32-bit and signed: -1 turns into ffffffff and ffffffff back into -1. For base 2
    // the three digits of 5 are padded to eight, while "10" and "1" stay short. An unsupported
    // base such as 3 or 36 has its own code, apart from the one for unreadable text. A minus sign
    // is accepted in base 10 but not in base 16, and blanks are not trimmed.
    const Case cases[] = {
        {"5", 10, 2, 0, "00000101"},
        {"2", 10, 2, 0, "10"},
        {"1", 10, 2, 0, "1"},
        {"255", 10, 2, 0, "11111111"},
        {"256", 10, 2, 0, "100000000"},
        {"ff", 16, 10, 0, "255"},
        {"0xFF", 16, 10, 0, "255"},
        {"-1", 10, 16, 0, "ffffffff"},
        {"ffffffff", 16, 10, 0, "-1"},
        {"-2147483648", 10, 8, 0, "20000000000"},
        {"777", 8, 16, 0, "1ff"},
        {"101", 2, 10, 0, "5"},
        {"5", 3, 10, CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR, ""},
        {"5", 10, 36, CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR, ""},
        {"12", 2, 10, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"-1", 16, 10, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"2147483648", 10, 16, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"100000000", 16, 10, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {"", 10, 2, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
        {" 5", 10, 2, CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR, ""},
    };
    for (const Case& c : cases) {
        // On failure the output must be emptied, which the stale text makes visible.
        std::string out = "stale";
        EXPECT_EQ(TypeChangeHelper::ConvertBase(c.value, c.from, c.to, out), c.code)
            << c.value << " " << c.from << "->" << c.to;
        EXPECT_EQ(out, c.out) << c.value << " " << c.from << "->" << c.to;
    }
}

TEST(RepairZeroTest, PadsOnTheLeftOnlyWhenShort) {
    // A length below the text's own, even a negative one, means no padding; the text is not cut.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"7", 3, "007"}, {"1234", 3, "1234"}, {"12", 2, "12"}, {"", 2, "00"}, {"5", -4, "5"}};
    for (const auto& [text, length, expected] : cases) {
        std::string out;
        EXPECT_EQ(TypeChangeHelper::RepairZero(text, length, out), 0);
        EXPECT_EQ(out, expected) << text << " " << length;
    }
}

TEST(BytesToInt32Test, ReadsLittleEndian) {
    int value = 5;
    // The fifth byte must have no effect, since an int is read from the first four.
    const std::uint8_t one[] = {0x01, 0x00, 0x00, 0x00, 0x7f};
    EXPECT_EQ(TypeChangeHelper::BytesToInt32(one, value), 0);
    EXPECT_EQ(value, 1);
    // The lowest byte comes first, so 0x78 ends up as the last two hex digits of the value.
    const std::uint8_t mixed[] = {0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(TypeChangeHelper::BytesToInt32(mixed, value), 0);
    EXPECT_EQ(value, 0x12345678);
    const std::uint8_t negative[] = {0xfe, 0xff, 0xff, 0xff};
    EXPECT_EQ(TypeChangeHelper::BytesToInt32(negative, value), 0);
    EXPECT_EQ(value, -2);
    const std::uint8_t shortData[] = {0x01, 0x02, 0x03};
    EXPECT_EQ(TypeChangeHelper::BytesToInt32(shortData, value), CErrCode::ERR_BASE_TYPECOVER_LENGTH_ERROR);
    // The value was -2 before, so this 0 was written by the failing call.
    EXPECT_EQ(value, 0);
}

TEST(GetDefaultTest, IsTheZeroValue) {
    EXPECT_EQ(TypeChangeHelper::GetDefault<int>(), 0);
    EXPECT_EQ(TypeChangeHelper::GetDefault<std::string>(), "");
}

// A numeric facet that writes decimals with a comma, as many locales do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Puts a decimal comma into both process-wide locales, the C++ one and the C one, because a
// conversion might depend on either. Both are global state and have to be put back, or later tests
// in the process would inherit the comma.
class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The new locale takes ownership of the facet, so it is not deleted by hand. A locale
        // built this way has no name, and installing it leaves the C locale alone; that one is set
        // separately below.
        saved_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
        // Passing null only asks for the current name. The returned text may be overwritten by the
        // next setlocale call, so it is copied at once.
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        savedC_ = current != nullptr ? current : "C";
        // Takes the first of these locales that is installed. If there is none, the C locale stays
        // as it was and the test covers just the C++ side.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                break;
            }
        }
    }
    void TearDown() override {
        // This goes first because installing a named C++ locale also sets the C locale; the saved
        // numeric setting is then restored on top of it.
        std::locale::global(saved_);
        std::setlocale(LC_NUMERIC, savedC_.c_str());
    }

private:
    std::locale saved_;
    std::string savedC_;
};

TEST_F(LocaleTest, ParsingIgnoresTheProcessLocale) {
    EXPECT_EQ(Convert<double>("1.5"), std::make_pair(0, 1.5));
    EXPECT_EQ(Convert<double>("1,5").first, CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    std::string text;
    // With a decimal comma the text would be "2,5", which reads back as a list of two items.
    TypeChangeHelper::ParseListToString(std::vector<double>{2.5}, text);
    EXPECT_EQ(text, "2.5");
}

}  // namespace
