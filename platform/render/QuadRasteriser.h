#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PerTextureCache.h"
#include "platform/render/PixelRect.h"

namespace render {

// Draws the upright quads of a draw list straight into ARGB8888 pixels:
// solid or textured (nearest texel, as SDL's software renderer samples),
// modulated by the vertex colour, clipped, blended source-over on
// premultiplied colour. SDL's software blitters are far slower at this.
class QuadRasteriser {
public:
    struct Target {
        uint32_t* pixels = nullptr;
        int width = 0, height = 0;
        int pitch = 0;  // words per row
    };
    // Starts a frame on the target.
    void Begin(Target target);
    void Clear(engine::Color background);
    // Draws the command and returns true, or returns false having drawn
    // nothing when it is not made of upright quads of one colour each or
    // has a material drawn elsewhere (hole).
    bool Draw(const DrawCommand& cmd);
    // The last command whose opaque pixels hide the whole target: nothing
    // drawn before it shows, so a frame may start there.
    std::optional<size_t> LastCover(const DrawList& list);

private:
    // A texture as premultiplied ARGB with, per row, the columns that are
    // not fully transparent.
    struct Pixels {
        int width = 0, height = 0;
        std::vector<uint32_t> argb;
        std::vector<int> spans;  // first, end per row
        bool opaque = false;
    };
    // Top-down pixel coordinates with the texture coordinates at both ends.
    struct Quad {
        float x0, x1, u0, u1;
        float y0, y1, v0, v1;
        engine::Color color;
    };
    // Reads the command's quads and texture; false when Draw leaves it.
    bool Prepare(const DrawCommand& cmd, const Pixels*& tex);
    PixelRect Clip(const DrawCommand& cmd) const;
    bool Covers(const DrawCommand& cmd);
    static bool ReadQuad(const engine::Vertex* v, bool textured, int screenHeight, Quad& q);
    static void MakePixels(const engine::Texture& t, bool grey, Pixels& out);
    void DrawQuad(Quad q, const Pixels* tex, bool grey, PixelRect clip);
    void Fill(PixelRect r, uint32_t premultiplied);

    Target target_;
    PerTextureCache<Pixels> textures_;
    std::vector<Quad> quads_;
    std::vector<int> columns_;
    int frames_ = 0;
};

}  // namespace render
