/*
 * Checks how a line of mixed direction is split into runs and in which order they stand on screen,
 * by flattening the runs into marked strings and comparing those.
 */
#include "platform/render/BidiRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using render::VisualRuns;

// Runs as they stand on screen, left to right, each in reading order; "<"
// marks a right-to-left run.
std::vector<std::string> Shown(const std::string& line) {
    std::vector<std::string> out;
    for (const auto& run : VisualRuns(line)) out.push_back((run.rtl ? "<" : "") + run.text);
    return out;
}

TEST(BidiRuns, NumbersAndLatinWordsInAnArabicLineKeepReadingLeftToRight) {
    struct Case {
        std::string line;
        std::vector<std::string> shown;
    };
    // In an Arabic line the first run in the text stands rightmost, so "12" at its start is listed
    // last. The colon and space stay with the Arabic run, while a percent sign or a comma between
    // digits stays with its number.
    const Case cases[] = {
        {"Hearts: 100", {"Hearts: 100"}},
        {"爱心：100", {"爱心：100"}},
        {"القلوب: 100", {"100", "<القلوب: "}},
        {"نسبة الفوز: 100%", {"100%", "<نسبة الفوز: "}},
        {"الدورات المتبقية للفوز بحيوان أليف: 3", {"3", "<الدورات المتبقية للفوز بحيوان أليف: "}},
        {"هيا إلى PK الآن", {"< الآن", "PK", "<هيا إلى "}},
        {"12 دورة", {"< دورة", "12"}},
        {"1,250 ذهب", {"< ذهب", "1,250"}},
        {"مرحبًا!", {"<مرحبًا!"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(c.line), c.shown) << c.line;
}

}  // namespace
