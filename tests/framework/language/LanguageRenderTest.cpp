// Thai and Arabic texts from their tables, drawn headless with the real
// fonts: every character has a glyph in the fallback fonts (no boxes), the
// lines are shaped (marks stacked, letters joined) and leave ink.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/language/LanguageTexts.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextBackend.h"
#include "platform/engine/ui/Utf8.h"
#include "platform/render/FontLocator.h"
#include "tests/support/OffscreenStage.h"

namespace {

constexpr int kW = 540, kH = 960;

// Two lines at half scale: 880×240 reference units each.
const char* kScreen = R"({
  "name": "Root",
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}],
  "children": [
    {"name": "th", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -200], "size": [880, 240]},
     "components": [{"type": "Text", "fontSize": 60, "color": "#000000"}]},
    {"name": "ar", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -600], "size": [880, 240]},
     "components": [{"type": "Text", "fontSize": 60, "color": "#000000", "alignment": "UpperRight"}]}
  ]})";

// True when one of the renderer's fallback fonts has a glyph for `c`.
bool HasGlyph(char32_t c) {
    for (const auto& face : render::LocateFallbackFonts()) {
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
        const bool provided = font && TTF_GlyphIsProvided32(font, c);
        if (font) TTF_CloseFont(font);
        if (provided) return true;
    }
    return false;
}

engine::RuntimeOptions WithShippedResources() {
    engine::RuntimeOptions o;
    o.resourceRoots = {std::filesystem::path(QUEN_SOURCE_DIR) / "content/Resources"};
    return o;
}

class LanguageRenderTest : public ::testing::Test {
protected:
    static std::string TextOf(const std::string& table, int id) {
        const auto texts = TZ::LoadLanguageTexts(table);
        const auto* row = texts.Find(id);
        return row ? row->text : "";
    }
    // Pixels of a block (from the top left) darker than the white background.
    int Inked(int x, int y, int w, int h) {
        return stage_.Count(x, y, w, h, [](uint32_t p) { return (p & 0xFF) < 128; });
    }
    testing_support::OffscreenStage stage_{kScreen, kW, kH, WithShippedResources()};
    engine::Runtime* runtime_ = &stage_.runtime();
    render::Renderer* renderer_ = &stage_.renderer();
    engine::Node* root_ = stage_.root();
};

TEST_F(LanguageRenderTest, ThaiAndArabicTextsDrawShapedGlyphs) {
    const std::string thai = TextOf("language_Thai", 10090);
    const std::string arabic = TextOf("language_Arab", 10090);
    ASSERT_FALSE(thai.empty());
    ASSERT_FALSE(arabic.empty());
    root_->Find("th")->GetComponent<engine::Text>()->SetText(thai);
    root_->Find("ar")->GetComponent<engine::Text>()->SetText(arabic);
    runtime_->Step(1.f / 60);

    const auto file = std::filesystem::path(QUEN_BINARY_DIR) / "test-output" / "language_thai_arabic.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(renderer_->SaveScreenshot(file));

    ASSERT_FALSE(HasGlyph(U'\uE000')) << "the glyph check must be able to fail";
    for (const std::string* text : {&thai, &arabic})
        for (char32_t c : engine::DecodeUtf8(*text)) EXPECT_TRUE(HasGlyph(c)) << "no glyph for U+" << std::hex << int(c);

    // Shaped, a line is narrower than its characters set one by one: Thai
    // marks sit on their consonants, Arabic letters take joined forms.
    engine::TextBackend& backend = engine::TextBackend::Get();
    for (const std::string* text : {&thai, &arabic}) {
        float alone = 0;
        for (char32_t c : engine::DecodeUtf8(*text)) {
            std::string one;
            engine::AppendUtf8(one, c);
            alone += backend.MeasureWidth(one, 30);
        }
        EXPECT_LT(backend.MeasureWidth(*text, 30), 0.95f * alone) << *text;
    }

    EXPECT_GT(Inked(50, 100, 440, 120), 800) << "Thai line";
    EXPECT_GT(Inked(50, 300, 440, 120), 800) << "Arabic line";
}

}  // namespace
