#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/MeshRasteriser.h"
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
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->rgba.push_back(engine::PackRGBA(static_cast<uint8_t>(x * 255 / (w - 1)), static_cast<uint8_t>(y * 255 / (h - 1)), 90,
                                               static_cast<uint8_t>(x < 2 ? 0 : 40 + (x + y) * 215 / (w + h - 2))));
    return t;
}

engine::Mesh Quad(Rect r, Color c, engine::TexturePtr tex = nullptr, Rect uv = {0, 0, 1, 1}) {
    engine::Mesh m;
    m.texture = std::move(tex);
    m.vertices = {{{r.x, r.y}, {uv.x, uv.y + uv.h}, c},
                  {{r.x, r.y + r.h}, {uv.x, uv.y}, c},
                  {{r.x + r.w, r.y + r.h}, {uv.x + uv.w, uv.y}, c},
                  {{r.x + r.w, r.y}, {uv.x + uv.w, uv.y + uv.h}, c}};
    m.indices = {0, 1, 2, 2, 3, 0};
    return m;
}

render::DrawCommand Cmd(engine::Mesh m, bool clipped = false, Rect clip = {}) { return {std::move(m), clipped, clip}; }

// A test name from a case's name.
template <class Info>
std::string CaseName(const Info& info) {
    std::string n;
    for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

struct Surface {
    Surface() : s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; }
    SDL_Surface* s;
};

// Each case draws one list both ways; the pixels must agree within rounding
// (SDL cuts where we round, a few times over).
struct Scene {
    const char* name;
    void (*build)(render::DrawList&);
};

const Scene kScenes[] = {
    {"opaque solid and half-alpha solid",
     [](render::DrawList& l) {
         l.commands.push_back(Cmd(Quad({4, 4, 30, 20}, {1, 0, 0, 1})));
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
         l.commands.push_back(Cmd(Quad({0, 0, 64, 48}, Color::White(), Gradient(64, 48)), true, {10.5f, 6, 20, 15.5f}));
     }},
    {"quad split the skeleton's way (0 1 2, 0 2 3)",
     [](render::DrawList& l) {
         engine::Mesh m = Quad({6.4f, 5.2f, 32, 24}, {1, 1, 1, 0.8f}, Gradient(32, 24));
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

// The list drawn through SDL's software renderer and through ours.
struct Both {
    Surface viaSdl, viaOurs;
    explicit Both(const render::DrawList& list) {
        SDL_Renderer* sw = SDL_CreateSoftwareRenderer(viaSdl.s);
        EXPECT_NE(sw, nullptr) << SDL_GetError();
        if (sw) {
            render::SdlDrawer drawer(sw);
            drawer.Draw(list, kW, kH, kBackground);
            SDL_RenderPresent(sw);
            SDL_DestroyRenderer(sw);
        }
        render::MeshRasteriser ours;
        ours.Begin({static_cast<uint32_t*>(viaOurs.s->pixels), kW, kH, viaOurs.s->pitch / 4});
        ours.Clear(kBackground);
        for (auto& cmd : list.commands) EXPECT_TRUE(ours.Draw(cmd));
    }
    static int Difference(uint32_t a, uint32_t b) {
        int worst = 0;
        for (int shift : {0, 8, 16, 24}) worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
        return worst;
    }
    int Worst() const {
        int worst = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) worst = std::max(worst, Difference(viaSdl.At(x, y), viaOurs.At(x, y)));
        return worst;
    }
    // Pixels that differ by more than `tolerance` in some channel.
    int Misses(int tolerance) const {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += Difference(viaSdl.At(x, y), viaOurs.At(x, y)) > tolerance;
        return n;
    }
};

class MeshRasteriserMatchesSdl : public ::testing::TestWithParam<Scene> {};

TEST_P(MeshRasteriserMatchesSdl, WithinRounding) {
    render::DrawList list;
    GetParam().build(list);
    EXPECT_LE(Both(list).Worst(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshRasteriserMatchesSdl, ::testing::ValuesIn(kScenes), CaseName<::testing::TestParamInfo<Scene>>);

// A quad turned by `degrees` about its centre, split the skeleton's way.
engine::Mesh Turned(Rect r, float degrees, Color c, engine::TexturePtr tex = nullptr) {
    engine::Mesh m = Quad(r, c, std::move(tex));
    m.indices = {0, 1, 2, 0, 2, 3};
    const float a = degrees * 3.14159265f / 180.f, cs = std::cos(a), sn = std::sin(a);
    const engine::Vec2 mid{r.x + r.w / 2, r.y + r.h / 2};
    for (auto& v : m.vertices) {
        engine::Vec2 d = v.position - mid;
        v.position = {mid.x + d.x * cs - d.y * sn, mid.y + d.x * sn + d.y * cs};
    }
    return m;
}

// Triangles: SDL and we may take different pixels along an edge and, where
// textured, a neighbouring texel (SDL's geometry cuts texel positions to
// whole texels at the corners; we sample as the upright quads do).
struct TriangleScene {
    const char* name;
    void (*build)(render::DrawList&);
    int tolerance;   // per channel
    int edgePixels;  // at most this many pixels differ by more
};

constexpr int kRounding = 3, kOneTexel = 16;

const TriangleScene kTriangleScenes[] = {
    {"turned quad textured tinted and faded",
     [](render::DrawList& l) { l.commands.push_back(Cmd(Turned({12.3f, 10.6f, 36, 26}, 25, {0.8f, 0.4f, 1, 0.7f}, Gradient(32, 24)))); },
     kOneTexel, 70},
    {"turned solid at half alpha",
     [](render::DrawList& l) { l.commands.push_back(Cmd(Turned({14, 9, 34, 28}, -38, {0.9f, 0.2f, 0.1f, 0.5f}))); },
     kRounding, 80},
    {"fan mesh in grey",
     [](render::DrawList& l) {
         engine::Mesh m;
         m.texture = Gradient(32, 24);
         m.material = "grey";
         const engine::Vec2 mid{31.5f, 23.2f};
         m.vertices.push_back({mid, {0.5f, 0.5f}, Color::White()});
         for (int i = 0; i < 6; ++i) {
             float a = 6.2831853f * i / 6 + 0.2f;
             m.vertices.push_back({{mid.x + 20 * std::cos(a), mid.y + 18 * std::sin(a)}, {0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a)},
                                   Color::White()});
         }
         for (int i = 0; i < 6; ++i) m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % 6});
         l.commands.push_back(Cmd(std::move(m)));
     },
     kOneTexel, 80},
    {"turned quad under a mask",
     [](render::DrawList& l) { l.commands.push_back(Cmd(Turned({8, 6, 46, 34}, 12, Color::White(), Gradient(32, 24)), true, {16.5f, 10, 24, 20.5f})); },
     kOneTexel, 30},
};

class TrianglesMatchSdl : public ::testing::TestWithParam<TriangleScene> {};

TEST_P(TrianglesMatchSdl, ButAlongTheEdges) {
    render::DrawList list;
    GetParam().build(list);
    Both both(list);
    EXPECT_LE(both.Misses(GetParam().tolerance), GetParam().edgePixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrianglesMatchSdl, ::testing::ValuesIn(kTriangleScenes), CaseName<::testing::TestParamInfo<TriangleScene>>);

TEST(MeshRasteriser, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    // A half-alpha square turned several ways, its centre and (unturned) its
    // corners on pixel centres, so that the shared diagonal runs through
    // pixel centres: every pixel is the background or the background blended
    // once, never twice along the diagonal, and there is no gap.
    for (float degrees : {0.f, 17.f, 45.f, 90.f, 135.f}) {
        Surface s;
        render::MeshRasteriser ours;
        ours.Begin({static_cast<uint32_t*>(s.s->pixels), kW, kH, s.s->pitch / 4});
        ours.Clear(kBackground);
        engine::Mesh m = Turned({17.5f, 9.5f, 30, 30}, degrees, {1, 1, 1, 0.5f});
        m.vertices[1].position.x += 0.001f;  // never an upright quad, even at 0°
        ASSERT_TRUE(ours.Draw(Cmd(m)));
        const uint32_t bg = s.At(0, 0), once = s.At(25, 20);
        EXPECT_NE(once, bg) << degrees;
        EXPECT_EQ(s.At(32, 23), once) << degrees << "°: the centre, on the diagonal";
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (s.At(x, y) != bg) {
                    EXPECT_EQ(s.At(x, y), once) << degrees << "° at " << x << "," << y;
                }
    }
}

TEST(MeshRasteriser, AQuadAsTrianglesDrawsAsTheUprightQuadDoes) {
    // Whole-pixel corners, a texel a pixel: both ways take the same pixels
    // and texels (scaled, a pixel centre can fall on a texel's border, where
    // rounding picks either side).
    auto draw = [](bool asTriangles, Surface& s) {
        render::MeshRasteriser ours;
        ours.Begin({static_cast<uint32_t*>(s.s->pixels), kW, kH, s.s->pitch / 4});
        ours.Clear(kBackground);
        engine::Mesh m = Quad({7, 5, 40, 30}, {0.8f, 0.4f, 1, 0.7f}, Gradient(40, 30));
        if (asTriangles) m.indices = {2, 0, 1, 3, 0, 2};  // same cover, not a listing the quad path takes
        EXPECT_TRUE(ours.Draw(Cmd(m)));
    };
    Surface quad, triangles;
    draw(false, quad);
    draw(true, triangles);
    int differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) differing += quad.At(x, y) != triangles.At(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(MeshRasteriser, LeavesHolesAndManyColouredMeshesToSdl) {
    Surface s;
    render::MeshRasteriser ours;
    ours.Begin({static_cast<uint32_t*>(s.s->pixels), kW, kH, s.s->pitch / 4});
    ours.Clear(kBackground);
    uint32_t bg = s.At(10, 10);

    engine::Mesh shaded = Quad({0, 0, 40, 40}, {1, 0, 0, 1});
    shaded.vertices[2].color = {0, 0, 1, 1};
    engine::Mesh hole = Quad({0, 0, 40, 40}, {1, 0, 0, 1});
    hole.material = "hole";
    engine::Mesh stray = Quad({0, 0, 40, 40}, {1, 0, 0, 1});
    stray.indices = {0, 1, 4};  // a vertex it does not have
    for (auto* m : {&shaded, &hole, &stray}) EXPECT_FALSE(ours.Draw(Cmd(*m)));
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
    if (oddTexel >= 0) t->rgba[oddTexel] = odd;
    return t;
}

const CoverCase kCovers[] = {
    {"nothing over the whole frame",
     [](render::DrawList& l) { l.commands.push_back(Cmd(Quad({0, 0, 40, 30}, {1, 0, 0, 1}))); }, -1},
    {"opaque fill larger than the frame",
     [](render::DrawList& l) {
         l.commands.push_back(Cmd(Quad({0, 0, 10, 10}, {1, 0, 0, 1})));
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
         l.commands.push_back(Cmd(Quad({0, 0, kW, kH}, {1, 1, 1, 0.9f}, Solid(8, 8, 0xFF3366AAu))));
     }, -1},
    {"opaque texture tinted and grey", [](render::DrawList& l) {
         engine::Mesh m = Quad({0, 0, kW, kH}, {0.5f, 0.2f, 1, 1}, Solid(8, 8, 0xFF3366AAu));
         m.material = "grey";
         l.commands.push_back(Cmd(std::move(m)));
     }, 0},
    {"hole material", [](render::DrawList& l) {
         engine::Mesh m = Quad({0, 0, kW, kH}, {0, 0, 0, 1});
         m.material = "hole";
         l.commands.push_back(Cmd(std::move(m)));
     }, -1},
};

class MeshRasteriserCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(MeshRasteriserCover, FindsTheLastCommandHidingTheFrame) {
    render::DrawList list;
    GetParam().build(list);
    Surface s;
    render::MeshRasteriser quads;
    quads.Begin({static_cast<uint32_t*>(s.s->pixels), kW, kH, s.s->pitch / 4});
    std::optional<size_t> cover = quads.LastCover(list);
    EXPECT_EQ(cover ? static_cast<int>(*cover) : -1, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshRasteriserCover, ::testing::ValuesIn(kCovers), CaseName<::testing::TestParamInfo<CoverCase>>);

}  // namespace
