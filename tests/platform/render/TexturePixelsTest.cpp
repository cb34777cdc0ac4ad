/*
 * Builds small textures by hand, converts them with render::TexturePixels::Make, and checks the
 * premultiplied texels, the opaque flags and the drawn span of each row. The expected texels come
 * from converting each source texel singly with ArgbFromRgba and Premultiply.
 */
#include <gtest/gtest.h>

#include "platform/engine/Texture.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/TexturePixels.h"

namespace {

// Rows wider than one group of four texels with a tail, so the fast opaque
// path and the texel-by-texel path both meet every column.
TEST(TexturePixelsTest, OpaqueAndTransparentRowsGiveTheSameTexelsSpansAndFlags) {
    constexpr int kWide = 7;
    engine::Texture t;
    t.width = kWide;
    t.height = 4;
    for (int x = 0; x < kWide; ++x) t.rgba.push_back(engine::PackRGBA(10 * x, 200 - x, 30 + x, 255));  // opaque
    // Only the last texel is see-through, so the first group of four is opaque and the row as a
    // whole is not.
    for (int x = 0; x < kWide; ++x) t.rgba.push_back(engine::PackRGBA(250, 20 * x, 5, x == 6 ? 128 : 255));  // the tail not
    for (int x = 0; x < kWide; ++x) t.rgba.push_back(engine::PackRGBA(90, 90, 90, x == 2 || x == 4 ? 200 : 0));
    for (int x = 0; x < kWide; ++x) t.rgba.push_back(engine::PackRGBA(1, 2, 3, 0));  // nothing drawn
    struct Row {
        bool opaque;
        int first, end;
    };
    // Spans are half open. Row 2 has alpha at x 2 and 4 only, giving 2 to 5 with the clear texel 3
    // inside; an empty row gives 0 to 0.
    const Row rows[] = {{true, 0, kWide}, {false, 0, kWide}, {false, 2, 5}, {false, 0, 0}};
    for (bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey" : "plain");
        render::TexturePixels p;
        render::TexturePixels::Make(t, grey, p);
        ASSERT_EQ(p.width, kWide);
        ASSERT_EQ(p.height, 4);
        EXPECT_FALSE(p.opaque);
        for (int y = 0; y < 4; ++y) {
            SCOPED_TRACE(y);
            EXPECT_EQ(p.opaqueRows[y] != 0, rows[y].opaque);
            EXPECT_EQ(p.spans[y * 2], rows[y].first);
            EXPECT_EQ(p.spans[y * 2 + 1], rows[y].end);
            for (int x = 0; x < kWide; ++x)
                EXPECT_EQ(p.argb[y * kWide + x], render::Premultiply(render::ArgbFromRgba(t.At(x, y), grey))) << "at " << x;
        }
    }
}

TEST(TexturePixelsTest, AWhollyOpaquePictureIsMarkedSo) {
    engine::Texture t;
    t.width = 5;
    t.height = 2;
    t.rgba.assign(10, engine::PackRGBA(1, 2, 3, 255));
    render::TexturePixels p;
    render::TexturePixels::Make(t, false, p);
    EXPECT_TRUE(p.opaque);
    // The last of the 5 by 2 texels; full alpha leaves its colour unchanged when premultiplied.
    EXPECT_EQ(p.argb[9], 0xFF010203u);
}

}  // namespace
