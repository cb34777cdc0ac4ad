/*
 * Draws the same command lists through SDL's software renderer and through render::QuadRasteriser,
 * and lets no channel of a pixel differ by more than 3. Small builders turn rectangles into meshes
 * and commands, and the case tables hold functions that fill a DrawList when a parameterised test
 * runs. Begin hands the rasteriser a surface's pixels before any other call on it. The other tests
 * check that a declined mesh leaves the background alone, and that LastCover picks the last
 * command hiding the frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/QuadRasteriser.h"
#include "platform/render/SdlDrawer.h"

namespace {

using engine::Color;
using engine::Rect;

constexpr int kW = 64, kH = 48;
constexpr Color kBackground{0.3f, 0.6f, 0.9f, 1};

// A texture whose alpha and colour change across it, so blending, sampling
// and mirroring all show.
engine::TexturePtr Gradient(int w, int h) {
    auto t = std::make_shared<engine::Texture>();
    t->width = w;
    t->height = h;
    // Texels go in row by row, so (x, y) lands at y * w + x. Both sides must be at least 2, or the
    // divisions by w - 1 and h - 1 fail. At 32 by 24 alpha is 0 in the first two columns, 47 at
    // (2, 0) and 255 at (31, 23).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->rgba.push_back(engine::PackRGBA(static_cast<uint8_t>(x * 255 / (w - 1)), static_cast<uint8_t>(y * 255 / (h - 1)), 90,
                                               static_cast<uint8_t>(x < 2 ? 0 : 40 + (x + y) * 215 / (w + h - 2))));
    return t;
}

engine::Mesh Quad(Rect r, Color c, engine::TexturePtr tex = nullptr, Rect uv = {0, 0, 1, 1}) {
    engine::Mesh m;
    m.texture = std::move(tex);
    // Position y and texture v run opposite ways: the corners at r.y take uv.y + uv.h. With uv
    // {0.25, 0.25, 0.5, 0.5} they get v 0.75 and the corners at r.y + r.h get 0.25.
    m.vertices = {{{r.x, r.y}, {uv.x, uv.y + uv.h}, c},
                  {{r.x, r.y + r.h}, {uv.x, uv.y}, c},
                  {{r.x + r.w, r.y + r.h}, {uv.x + uv.w, uv.y}, c},
                  {{r.x + r.w, r.y}, {uv.x + uv.w, uv.y + uv.h}, c}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    m.indices = {0, 1, 2, 2, 3, 0};
    return m;
}

render::DrawCommand Cmd(engine::Mesh m, bool clipped = false, Rect clip = {}) { return {std::move(m), clipped, clip}; }

// A test name from a case's name.
template <class Info>
std::string CaseName(const Info& info) {
    std::string n;
    // GoogleTest takes only letters, digits and underscores in a parameter name, and names in one
    // suite must differ after the replacement. The cast is needed because isalnum is undefined for
    // negative char values.
    for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

// Owns its SDL surface and frees it once, so hand it round by reference.
struct Surface {
    Surface() : s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    // The pitch is in bytes and a pixel takes 4, so y * pitch / 4 is the index of the row's first
    // pixel, padding included.
    uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; }
    SDL_Surface* s;
};

// Each case draws one list both ways; the pixels must agree within rounding
// (SDL cuts where we round, a few times over).
struct Scene {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*build)(render::DrawList&);
};

const Scene kScenes[] = {
    {"opaque solid and half-alpha solid",
     [](render::DrawList& l) {
         l.commands.push_back(Cmd(Quad({4, 4, 30, 20}, {1, 0, 0, 1})));
         // Overlaps the red quad only in part, so half alpha is blended over both red and
         // background, with all four edges between pixels.
         l.commands.push_back(Cmd(Quad({10.6f, 8.3f, 40, 30}, {0.2f, 0.9f, 0.1f, 0.5f})));
     }},
    {"texture one to one at a fractional place",
     [](render::DrawList& l) { l.commands.push_back(Cmd(Quad({5.7f, 3.2f, 32, 24}, Color::White(), Gradient(32, 24)))); }},
    {"texture tinted and faded",
     [](render::DrawList& l) { l.commands.push_back(Cmd(Quad({2, 2, 32, 24}, {0.8f, 0.4f, 1, 0.7f}, Gradient(32, 24)))); }},
    {"texture scaled up, part of it",
     [](render::DrawList& l) {
         // Whole texels per pixel step: SDL samples at pixel corners, we at centres.
         l.commands.push_back(Cmd(Quad({5, 4, 24, 18}, {1, 1, 1, 0.9f}, Gradient(16, 12), {0.25f, 0.25f, 0.5f, 0.5f})));
     }},
    {"clipped by a mask",
     [](render::DrawList& l) {
         // The quad fills the frame, so the mask alone sets the edges: x from 10.5 to 30.5, y from
         // 6 to 21.5.
         l.commands.push_back(Cmd(Quad({0, 0, 64, 48}, Color::White(), Gradient(64, 48)), true, {10.5f, 6, 20, 15.5f}));
     }},
    {"quad split the skeleton's way (0 1 2, 0 2 3)",
     [](render::DrawList& l) {
         engine::Mesh m = Quad({6.4f, 5.2f, 32, 24}, {1, 1, 1, 0.8f}, Gradient(32, 24));
         // The same two triangles as Quad lists, but the second starts at corner 0. Draw has to
         // accept this order too.
         m.indices = {0, 1, 2, 0, 2, 3};
         l.commands.push_back(Cmd(std::move(m)));
     }},
    {"grey material",
     [](render::DrawList& l) {
         engine::Mesh m = Quad({3, 3, 32, 24}, {1, 0.5f, 0.2f, 1}, Gradient(32, 24));
         m.material = "grey";
         l.commands.push_back(Cmd(std::move(m)));
     }},
};

class QuadRasteriserMatchesSdl : public ::testing::TestWithParam<Scene> {};

TEST_P(QuadRasteriserMatchesSdl, WithinRounding) {
    render::DrawList list;
    GetParam().build(list);

    Surface viaSdl, viaQuads;
    SDL_Renderer* sw = SDL_CreateSoftwareRenderer(viaSdl.s);
    ASSERT_NE(sw, nullptr) << SDL_GetError();
    {
        // The inner block ends the drawer's life before the renderer it was built on is destroyed.
        render::SdlDrawer drawer(sw);
        drawer.Draw(list, kW, kH, kBackground);
        // SDL may queue draw calls; presenting carries them out, so the surface holds the finished
        // picture before it is read.
        SDL_RenderPresent(sw);
    }
    SDL_DestroyRenderer(sw);

    render::QuadRasteriser quads;
    // The last value is the row stride in pixels, not bytes, hence the division by 4.
    quads.Begin({static_cast<uint32_t*>(viaQuads.s->pixels), kW, kH, viaQuads.s->pitch / 4});
    quads.Clear(kBackground);
    // Draw returns false for a mesh it does not take. Without this check a declined command would
    // show up only as a puzzling pixel difference.
    for (auto& cmd : list.commands) ASSERT_TRUE(quads.Draw(cmd));

    int worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int shift : {0, 8, 16, 24}) {
                // In ARGB8888 the shifts 0, 8, 16 and 24 pick blue, green, red and alpha, so alpha
                // has to agree as well.
                int a = (viaSdl.At(x, y) >> shift) & 0xFF, b = (viaQuads.At(x, y) >> shift) & 0xFF;
                worst = std::max(worst, std::abs(a - b));
            }
    EXPECT_LE(worst, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadRasteriserMatchesSdl, ::testing::ValuesIn(kScenes), CaseName<::testing::TestParamInfo<Scene>>);

TEST(QuadRasteriser, LeavesMeshesThatAreNotUprightQuadsUntouched) {
    Surface s;
    render::QuadRasteriser quads;
    quads.Begin({static_cast<uint32_t*>(s.s->pixels), kW, kH, s.s->pitch / 4});
    quads.Clear(kBackground);
    // Read back after Clear, so the check below does not depend on how the background colour is
    // rounded.
    uint32_t bg = s.At(10, 10);

    engine::Mesh triangle = Quad({0, 0, 40, 40}, {1, 0, 0, 1});
    triangle.indices = {0, 1, 2};
    engine::Mesh turned = Quad({0, 0, 40, 40}, {1, 0, 0, 1});
    // Moves corner 1 from (0, 40) to (5, 40), which slants one side while the indices stay those
    // of a quad.
    turned.vertices[1].position.x += 5;  // no longer upright
    engine::Mesh hole = Quad({0, 0, 40, 40}, {1, 0, 0, 1});
    hole.material = "hole";
    for (auto* m : {&triangle, &turned, &hole}) EXPECT_FALSE(quads.Draw(Cmd(*m)));
    EXPECT_EQ(s.At(10, 10), bg);
}

// Which lists have a command that hides the whole frame, and which one.
struct CoverCase {
    const char* name;
    void (*build)(render::DrawList&);
    int expected;  // index of the last cover, -1 for none
};

// One colour, but for one texel when `odd` is given.
engine::TexturePtr Solid(int w, int h, uint32_t rgba, int oddTexel = -1, uint32_t odd = 0) {
    auto t = std::make_shared<engine::Texture>();
    t->width = w;
    t->height = h;
    t->rgba.assign(static_cast<size_t>(w) * h, rgba);
    // The index counts row by row: 27 in an 8 by 8 texture is column 3 of row 3, away from every
    // border.
    if (oddTexel >= 0) t->rgba[oddTexel] = odd;
    return t;
}

const CoverCase kCovers[] = {
    {"nothing over the whole frame",
     [](render::DrawList& l) { l.commands.push_back(Cmd(Quad({0, 0, 40, 30}, {1, 0, 0, 1}))); }, -1},
    {"opaque fill larger than the frame",
     [](render::DrawList& l) {
         l.commands.push_back(Cmd(Quad({0, 0, 10, 10}, {1, 0, 0, 1})));
         // Spans x from -6.5 to 69.5 and y from -4 to 53, past the 64 by 48 frame on all sides.
         // The small quad after it hides only a corner, so the answer stays 1.
         l.commands.push_back(Cmd(Quad({-6.5f, -4, kW + 12.f, kH + 9.f}, {0, 1, 0, 1})));
         l.commands.push_back(Cmd(Quad({0, 0, 10, 10}, {0, 0, 1, 0.5f})));
     },
     1},
    {"the last of two covers", [](render::DrawList& l) {
         l.commands.push_back(Cmd(Quad({0, 0, kW, kH}, {1, 0, 0, 1})));
         l.commands.push_back(Cmd(Quad({0, 0, kW, kH}, Color::White(), Solid(8, 8, 0xFF3366AAu))));
     }, 1},
    {"fill a shade short of opaque", [](render::DrawList& l) { l.commands.push_back(Cmd(Quad({0, 0, kW, kH}, {1, 0, 0, 0.99f}))); }, -1},
    {"fill one pixel short", [](render::DrawList& l) { l.commands.push_back(Cmd(Quad({1, 0, kW, kH}, {1, 0, 0, 1}))); }, -1},
    {"fill under a mask", [](render::DrawList& l) { l.commands.push_back(Cmd(Quad({0, 0, kW, kH}, {1, 0, 0, 1}), true, {0, 0, kW, kH - 2.f})); }, -1},
    {"texture with one clear texel",
     [](render::DrawList& l) {
         l.commands.push_back(Cmd(Quad({0, 0, kW, kH}, Color::White(), Solid(8, 8, 0xFF3366AAu, 27, 0x003366AAu))));
     },
     -1},
    {"opaque texture faded", [](render::DrawList& l) {
         // Each texel is opaque, but the vertex alpha of 0.9 lets what lies below show through.
         l.commands.push_back(Cmd(Quad({0, 0, kW, kH}, {1, 1, 1, 0.9f}, Solid(8, 8, 0xFF3366AAu))));
     }, -1},
    {"opaque texture tinted and grey", [](render::DrawList& l) {
         // The tint changes colour only; its alpha is 1, so with the grey material the quad still
         // counts as a cover.
         engine::Mesh m = Quad({0, 0, kW, kH}, {0.5f, 0.2f, 1, 1}, Solid(8, 8, 0xFF3366AAu));
         m.material = "grey";
         l.commands.push_back(Cmd(std::move(m)));
     }, 0},
    {"hole material", [](render::DrawList& l) {
         // Opaque and as large as the frame, so the material alone keeps it from counting.
         engine::Mesh m = Quad({0, 0, kW, kH}, {0, 0, 0, 1});
         m.material = "hole";
         l.commands.push_back(Cmd(std::move(m)));
     }, -1},
};

class QuadRasteriserCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(QuadRasteriserCover, FindsTheLastCommandHidingTheFrame) {
    render::DrawList list;
    GetParam().build(list);
    Surface s;
    render::QuadRasteriser quads;
    // Begin supplies the frame size that a cover is measured against. Nothing is cleared or drawn,
    // as LastCover is asked about the list alone.
    quads.Begin({static_cast<uint32_t*>(s.s->pixels), kW, kH, s.s->pitch / 4});
    std::optional<size_t> cover = quads.LastCover(list);
    EXPECT_EQ(cover ? static_cast<int>(*cover) : -1, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadRasteriserCover, ::testing::ValuesIn(kCovers), CaseName<::testing::TestParamInfo<CoverCase>>);

}  // namespace
