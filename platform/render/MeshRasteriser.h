#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PerTextureCache.h"
#include "platform/render/PixelRect.h"
#include "platform/render/TexturePixels.h"

namespace render {

// Draws the meshes of a draw list straight into ARGB8888 pixels: upright
// quads as blocks of rows, other triangles scan line by scan line; solid or
// textured (nearest texel, as SDL's software renderer samples), modulated by
// the vertex colour, clipped, blended source-over on premultiplied colour.
// SDL's software blitters and triangles are far slower at this.
class MeshRasteriser {
public:
    using Target = PixelTarget;
    // Starts a frame on the target; it draws the whole target unless told
    // to keep to a region.
    void Begin(Target target);
    void KeepTo(PixelRect region);
    void Clear(engine::Color background);
    // Whether Draw takes the command (else it is for SDL).
    bool Takes(const DrawCommand& cmd);
    // Draws the command and returns true, or returns false having drawn
    // nothing when its vertices differ in colour or its material is drawn
    // elsewhere (hole).
    bool Draw(const DrawCommand& cmd);
    // The last command whose opaque pixels hide the whole target (or the
    // region kept to): nothing drawn before it shows, so a frame may start
    // there.
    std::optional<size_t> LastCover(const DrawList& list);

private:
    // Top-down pixel coordinates with the texture coordinates at both ends.
    struct Quad {
        float x0, x1, u0, u1;
        float y0, y1, v0, v1;
        engine::Color color;
    };
    // Reads the mesh into quads_ when it is made of upright quads.
    bool ReadQuads(const engine::Mesh& mesh);
    const TexturePixels* PixelsOf(const engine::Mesh& mesh);
    PixelRect Clip(const DrawCommand& cmd) const;
    bool Covers(const DrawCommand& cmd);
    static bool ReadQuad(const engine::Vertex* v, bool textured, int screenHeight, Quad& q);
    void DrawQuad(Quad q, const TexturePixels* tex, bool grey, PixelRect clip);
    void Fill(PixelRect r, uint32_t premultiplied);

    Target target_;
    PixelRect region_;
    PerTextureCache<TexturePixels> textures_;
    std::vector<Quad> quads_;
    std::vector<int> columns_;
    std::vector<uint32_t> row_;
    int frames_ = 0;
};

}  // namespace render
