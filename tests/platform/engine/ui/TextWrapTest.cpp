/*
 * Checks where lines are broken for English, Chinese and Thai, using a backend in which every code
 * point is one unit wide, so that the width limit is a plain count and no font is involved.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/TextBackend.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/engine/ui/Utf8.h"

namespace {

// Every character one unit wide, so widths count characters.
struct CountingBackend : engine::TextBackend {
    // Counts code points, not bytes or visible letters, so a Thai vowel sign or tone mark also
    // takes a unit.
    float MeasureWidth(std::string_view utf8, float) override {
        return static_cast<float>(engine::DecodeUtf8(std::string(utf8)).size());
    }
    float LineHeight(float) override { return 1; }
    engine::TexturePtr RenderRun(std::string_view, int) override { return nullptr; }
};

std::vector<std::string> Wrap(const std::string& text, float width) {
    CountingBackend backend;
    // The backend ignores the font size, so the width alone decides the breaks.
    auto layout = engine::TextLayout::Build({engine::StyledRun{text, {}, {}}}, 10, width, 1, backend);
    std::vector<std::string> lines;
    for (auto& line : layout.lines) {
        std::string s;
        for (auto& r : line.runs) s += r.text;
        lines.push_back(s);
    }
    return lines;
}

TEST(TextWrapTest, BreaksWhereTheLanguageAllows) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "dress up" takes 8 of 9 units, and the space at the break belongs to neither line. The
    // second Thai line is 6 + 3 = 9 units, an exact fit.
    const Case cases[] = {
        {"dress up contest", 9, {"dress up", "contest"}},
        {"换装比赛开始了", 3, {"换装比", "赛开始", "了"}},
        // Thai has no spaces: words come from the dictionary, never "ไ|ด้".
        {"บันทึกรูปภาพได้แล้ว", 9, {"บันทึก", "รูปภาพได้", "แล้ว"}},
        {"line\nbreak", 20, {"line", "break"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text;
}

TEST(TextWrapTest, AnOverlongWordKeepsMarksOnTheirLetter) {
    // "ที่" is one letter with two marks; cut anywhere, it stays whole.
    for (const auto& line : Wrap("ที่ที่ที่ที่", 2)) {
        auto cps = engine::DecodeUtf8(line);
        ASSERT_FALSE(cps.empty());
        EXPECT_EQ(cps.front(), U'ท') << line;
    }
}

}  // namespace
