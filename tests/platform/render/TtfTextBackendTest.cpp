/*
 * Checks how render::TtfTextBackend keeps within its limits on open fonts and on bytes of cached
 * pictures, and that text drawn again after eviction looks the same. Cache hits are told by
 * pointer: the same texture object means kept, another means drawn anew.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/TtfTextBackend.h"

namespace {

using render::TtfTextBackend;

// Latin and Chinese in one run: two fonts at every size it is drawn at.
const std::string kMixed = "Dress 换装";

// A failed ASSERT here leaves only this helper; the calling test goes on.
void ExpectSamePicture(const engine::TexturePtr& a, const engine::TexturePtr& b, const std::string& what) {
    ASSERT_TRUE(a && b) << what;
    EXPECT_EQ(a->width, b->width) << what;
    EXPECT_EQ(a->height, b->height) << what;
    EXPECT_TRUE(a->rgba == b->rgba) << what;
}

TEST(TtfTextBackend, ClosesTheLeastRecentFontsAndDrawsTheSameAfterReopening) {
    // No picture kept either, so every drawing goes through an open font.
    TtfTextBackend text({.openFonts = 3, .runBytes = 0});
    ASSERT_TRUE(text.hasFonts());
    engine::TexturePtr first = text.RenderRun(kMixed, 12);
    // 28 sizes with two fonts each, far beyond the limit of 3, so the fonts for size 12 are closed
    // along the way.
    for (int px = 13; px <= 40; ++px) {
        ASSERT_TRUE(text.RenderRun(kMixed, px)) << px;
        text.MeasureWidth(kMixed, static_cast<float>(px) + 0.3f);
        EXPECT_LE(text.openFonts(), 3u) << px;
    }
    engine::TexturePtr again = text.RenderRun(kMixed, 12);
    // The test still holds the first picture, so its address cannot be reused and a different
    // pointer proves a new drawing.
    EXPECT_NE(first.get(), again.get()) << "drawn again, not kept";
    ExpectSamePicture(first, again, "after its fonts were closed and reopened");
}

TEST(TtfTextBackend, LineSpacingFitsBothFacesWithoutOpeningAFontPerSize) {
    TtfTextBackend text;
    ASSERT_TRUE(text.hasFonts());
    for (int px : {8, 13, 22, 35, 55, 87, 140}) {
        // Counted afresh for each size, because the RenderRun calls below may open fonts.
        const size_t open = text.openFonts();
        const float line = text.LineHeight(static_cast<float>(px));
        EXPECT_EQ(text.openFonts(), open) << px;
        // As tall as the taller face, so a line of either script clears the next.
        for (const char* run : {"Dress", "换装"})
            EXPECT_GE(line, static_cast<float>(text.RenderRun(run, px)->height)) << px << " " << run;
    }
}

TEST(TtfTextBackend, KeepsPicturesWithinTheirPixelBudgetRecentFirst) {
    constexpr size_t kBudget = 256 * 1024;
    TtfTextBackend text({.runBytes = kBudget});
    ASSERT_TRUE(text.hasFonts());
    engine::TexturePtr kept = text.RenderRun("Kept on screen", 40);
    engine::TexturePtr firstGone = text.RenderRun("Run 0", 40);
    ASSERT_TRUE(kept && firstGone);
    // Both pictures must fit together, or "Run 0" could be dropped before the loop puts any
    // pressure on the budget.
    ASSERT_LT(engine::PixelBytes(*kept) + engine::PixelBytes(*firstGone), kBudget) << "the budget must hold a few";
    for (int i = 1; i < 40; ++i) {
        ASSERT_TRUE(text.RenderRun("Run " + std::to_string(i), 40));
        EXPECT_LE(text.cachedRunBytes(), kBudget) << i;
        // Shown every frame, so never the oldest: always the same picture.
        EXPECT_EQ(text.RenderRun("Kept on screen", 40).get(), kept.get()) << i;
    }
    // Asked for once before the loop and never inside it, so it is the least recently used when
    // room runs out.
    engine::TexturePtr redrawn = text.RenderRun("Run 0", 40);
    EXPECT_NE(redrawn.get(), firstGone.get()) << "the oldest was let go";
    ExpectSamePicture(firstGone, redrawn, "drawn again after it was let go");
}

TEST(TtfTextBackend, KeepsAPictureLargerThanTheWholeBudgetUntilTheNext) {
    TtfTextBackend text({.runBytes = 16});
    ASSERT_TRUE(text.hasFonts());
    engine::TexturePtr big = text.RenderRun("Too big", 30);
    ASSERT_TRUE(big);
    EXPECT_EQ(text.RenderRun("Too big", 30).get(), big.get());
    // The cache may exceed its 16 bytes for this one picture, and holds nothing else.
    EXPECT_EQ(text.cachedRunBytes(), engine::PixelBytes(*big));
    // Storing another run pushes the large one out, so the request after it has to draw again.
    text.RenderRun("Next", 30);
    EXPECT_NE(text.RenderRun("Too big", 30).get(), big.get());
}

}  // namespace
