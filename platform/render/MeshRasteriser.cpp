/*
 * Draws the quads and triangles of a mesh into a pixel buffer on the CPU. Begin has to come first,
 * as it sets the target whose height turns bottom-up vertex positions into rows, and it resets the
 * region that KeepTo may then narrow. Draw reads a mesh into the shared quad list, fetches cached
 * texels, clips, and hands each quad to DrawQuad; meshes that are not upright quads go to the
 * triangle filler. LastCover uses the same reading and snapping to find a command that hides the
 * region.
 */
#include "platform/render/MeshRasteriser.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PixelBlend.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/QuadSplit.h"
#include "platform/render/TriangleFill.h"

namespace render {
namespace {

constexpr int kPurgeFrames = 120;

// Whole pixels for [a, b) as SDL's software renderer takes them (start and
// length cut to whole numbers; a fill at least one pixel), so frames drawn
// here and through SDL line up.
inline void Snap(float& a, float& b, bool fill) {
    // The length is cut separately from the start, so 10.6 to 13.4 becomes 10 to 12, not 10 to 13.
    // A fill from 5.2 to 5.6 has length 0 and is raised to one pixel, while a textured quad that
    // thin disappears.
    int start = static_cast<int>(a), length = static_cast<int>(b - a);
    if (fill && b > a) length = std::max(length, 1);
    a = static_cast<float>(start);
    b = static_cast<float>(start + length);
}

}  // namespace

void MeshRasteriser::Begin(Target target) {
    target_ = target;
    // The region returns to the whole target every frame, so KeepTo must be called after Begin.
    region_ = {0, 0, target.width, target.height};
    if (++frames_ % kPurgeFrames == 0) textures_.Purge();
}

// Cutting the region to the target keeps row writes inside the buffer, since Clear and Fill do no
// bounds checks themselves.
void MeshRasteriser::KeepTo(PixelRect region) { region_ = region.Intersect({0, 0, target_.width, target_.height}); }

void MeshRasteriser::Clear(engine::Color bg) {
    // The background's own alpha is ignored; cleared pixels are always opaque.
    uint32_t c = 0xFF000000u | uint32_t{ColorByte(bg.r)} << 16 | uint32_t{ColorByte(bg.g)} << 8 | ColorByte(bg.b);
    if (region_.empty()) return;
    for (int y = region_.y0; y < region_.y1; ++y) std::fill_n(target_.Row(y) + region_.x0, region_.x1 - region_.x0, c);
}

bool MeshRasteriser::Takes(const DrawCommand& cmd) {
    const engine::Mesh& mesh = cmd.mesh;
    // This check overwrites quads_ as a side effect. Draw reads the mesh again, so nothing may
    // rely on the list surviving between calls.
    return (mesh.material.empty() || mesh.material == "grey") && (ReadQuads(mesh) || FillsTriangles(mesh));
}

bool MeshRasteriser::ReadQuad(const engine::Vertex* v, bool textured, int screenHeight, Quad& q) {
    const auto& p0 = v[0].position;
    const auto& p1 = v[1].position;
    const auto& p2 = v[2].position;
    const auto& p3 = v[3].position;
    // The corners must run round the quad with neighbours sharing x, then y, by turns. The
    // comparison is exact, so even a slightly rotated quad is refused.
    if (p0.x != p1.x || p2.x != p3.x || p0.y != p3.y || p1.y != p2.y) return false;
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
    if (textured && (v[0].uv.x != v[1].uv.x || v[2].uv.x != v[3].uv.x || v[0].uv.y != v[3].uv.y || v[1].uv.y != v[2].uv.y))
        return false;
    float h = static_cast<float>(screenHeight);
    q = {p0.x, p2.x, v[0].uv.x, v[2].uv.x, h - p0.y, h - p1.y, v[0].uv.y, v[1].uv.y, v[0].color};
    // Swapping the texture ends along with the positions keeps a mirrored image mirrored: u0 is
    // then above u1 and the column step in DrawQuad turns negative.
    if (q.x0 > q.x1) {
        std::swap(q.x0, q.x1);
        std::swap(q.u0, q.u1);
    }
    if (q.y0 > q.y1) {
        std::swap(q.y0, q.y1);
        std::swap(q.v0, q.v1);
    }
    return true;
}

bool MeshRasteriser::ReadQuads(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    if (v.empty() || v.size() % 4 != 0 || idx.size() != v.size() / 4 * 6) return false;
    quads_.clear();
    for (size_t q = 0; q < v.size() / 4; ++q) {
        if (!SplitsQuad(&idx[q * 6], static_cast<int>(q * 4))) return false;
        // A refusal here leaves quads_ partly filled, so the list may be used only after a true
        // result.
        if (!ReadQuad(&v[q * 4], mesh.texture != nullptr, target_.height, quads_.emplace_back())) return false;
    }
    return true;
}

const TexturePixels* MeshRasteriser::PixelsOf(const engine::Mesh& mesh) {
    // The pointer leads into the cache, and a purge in Begin can remove the entry, so it must not
    // be kept across frames.
    return mesh.texture ? &textures_.Get(mesh.texture, mesh.material == "grey", TexturePixels::Make) : nullptr;
}

PixelRect MeshRasteriser::Clip(const DrawCommand& cmd) const {
    return cmd.clipped ? region_.Intersect(ClipPixels(cmd.clip, target_.height)) : region_;
}

bool MeshRasteriser::Draw(const DrawCommand& cmd) {
    const engine::Mesh& mesh = cmd.mesh;
    if (!mesh.material.empty() && mesh.material != "grey") return false;
    const bool quads = ReadQuads(mesh);
    if (!quads && !FillsTriangles(mesh)) return false;
    const TexturePixels* tex = PixelsOf(mesh);
    if (tex && tex->argb.empty()) return true;  // unusable texture: nothing to draw
    PixelRect clip = Clip(cmd);
    if (clip.empty()) return true;
    const bool grey = mesh.material == "grey";
    if (!quads) {
        // One colour, taken from the first vertex, serves the whole mesh on this path.
        const engine::Color c = mesh.vertices.front().color;
        FillTriangles(target_, mesh, tex, PremultipliedColor(grey ? GreyColor(c) : c), clip, row_);
        return true;
    }
    for (const Quad& q : quads_) DrawQuad(q, tex, grey, clip);
    return true;
}

bool MeshRasteriser::Covers(const DrawCommand& cmd) {
    const engine::Mesh& mesh = cmd.mesh;
    if ((!mesh.material.empty() && mesh.material != "grey") || !ReadQuads(mesh)) return false;
    const TexturePixels* tex = PixelsOf(mesh);
    if (tex && !tex->opaque) return false;
    const PixelRect& r = region_;
    PixelRect clip = Clip(cmd);
    // A clip that cuts off any part of the region rules the command out, however large its quads
    // are.
    if (clip.x0 > r.x0 || clip.y0 > r.y0 || clip.x1 < r.x1 || clip.y1 < r.y1) return false;
    // One quad has to cover the region alone; two halves side by side do not count. That misses
    // some covers but never claims a false one. Snapping as DrawQuad does tests the pixels really
    // written.
    for (Quad q : quads_) {
        Snap(q.x0, q.x1, !tex);
        Snap(q.y0, q.y1, !tex);
        if (ColorByte(q.color.a) == 255 && q.x0 <= r.x0 && q.y0 <= r.y0 && q.x1 >= r.x1 && q.y1 >= r.y1) return true;
    }
    return false;
}

std::optional<size_t> MeshRasteriser::LastCover(const DrawList& list) {
    // The index is tested before it is lowered, so an empty list ends at once and the unsigned
    // counter is never used below zero.
    for (size_t i = list.commands.size(); i-- > 0;)
        if (Covers(list.commands[i])) return i;
    return std::nullopt;
}

void MeshRasteriser::Fill(PixelRect r, uint32_t c) {
    for (int y = r.y0; y < r.y1; ++y) FillRow(target_.Row(y) + r.x0, r.x1 - r.x0, c);
}

void MeshRasteriser::DrawQuad(Quad q, const TexturePixels* tex, bool grey, PixelRect clip) {
    Snap(q.x0, q.x1, !tex);
    Snap(q.y0, q.y1, !tex);
    PixelRect r = PixelRect{static_cast<int>(q.x0), static_cast<int>(q.y0), static_cast<int>(q.x1), static_cast<int>(q.y1)}.Intersect(clip);
    // Past this point the snapped quad is at least one pixel wide and high, so the divisions below
    // cannot be by zero.
    if (r.empty()) return;
    engine::Color c = grey ? GreyColor(q.color) : q.color;
    const uint32_t mod = PremultipliedColor(c);
    if (!(mod >> 24)) return;
    if (!tex) return Fill(r, mod);

    const int n = r.x1 - r.x0;
    // Texel per pixel centre, clamped to the texture; worked out from the
    // pixel's own place, so a clip never moves a texel.
    double du = (static_cast<double>(q.u1) - q.u0) * tex->width / (static_cast<double>(q.x1) - q.x0);
    double dv = (static_cast<double>(q.v1) - q.v0) * tex->height / (static_cast<double>(q.y1) - q.y0);
    // This is the texel position for pixel 0, even if the quad starts elsewhere. With a quad from
    // 10 to 20 showing 5 texels, du is 0.5 and u is -4.75; pixel 12 gives 1.25, so texel 1.
    double u = static_cast<double>(q.u0) * tex->width + (0.5 - q.x0) * du;
    double v = static_cast<double>(q.v0) * tex->height + (0.5 - q.y0) * dv;
    columns_.resize(n);
    // Texture coordinates outside 0 to 1 repeat the edge texel instead of reading past the row.
    for (int i = 0; i < n; ++i) columns_[i] = std::clamp(static_cast<int>(std::floor(u + (r.x0 + i) * du)), 0, tex->width - 1);
    const int first = columns_.front();
    const bool contiguous = du > 0 && columns_.back() - first == n - 1;
    const bool plain = mod == 0xFFFFFFFFu;
    const int* cols = columns_.data();

    for (int y = r.y0; y < r.y1; ++y) {
        int ty = std::clamp(static_cast<int>(std::floor(v + y * dv)), 0, tex->height - 1);
        int spanFirst = tex->spans[ty * 2], spanEnd = tex->spans[ty * 2 + 1];
        if (spanFirst >= spanEnd) continue;
        const uint32_t* src = tex->argb.data() + static_cast<size_t>(ty) * tex->width;
        uint32_t* dst = target_.Row(y) + r.x0;
        const bool opaqueRow = tex->opaqueRows[ty];
        if (contiguous) {
            // Only the pixels over the row's visible texels.
            int i0 = std::max(0, spanFirst - first), i1 = std::min(n, spanEnd - first);
            // With first 10, n 8 and visible texels 12 to 15 (end exclusive), only pixels 2 to 5
            // of the run are touched.
            if (i0 >= i1) continue;
            BlendTexels(dst + i0, i1 - i0, src + first + i0, mod, opaqueRow);
        } else if (du > 0) {
            // Scaled: the columns rise, so the visible texels are one run of them.
            const int i0 = static_cast<int>(std::lower_bound(cols, cols + n, spanFirst) - cols);
            // For columns 0 0 1 1 2 2 and visible texels 1 to 2, the searches give 2 and 4, so two
            // pixels are drawn.
            const int i1 = static_cast<int>(std::lower_bound(cols + i0, cols + n, spanEnd) - cols);
            if (i0 >= i1) continue;
            if (plain && opaqueRow) {
                for (int i = i0; i < i1; ++i) dst[i] = src[cols[i]];
            } else {
                MappedSource mapped{src, cols + i0};
                if (plain) BlendRow<false>(dst + i0, i1 - i0, mapped, mod);
                else BlendRow<true>(dst + i0, i1 - i0, mapped, mod);
            }
        } else {
            // Columns that fall or stand still cannot be searched as a rising list, so the whole
            // row is blended and clear texels change nothing.
            MappedSource mapped{src, cols};
            if (plain) BlendRow<false>(dst, n, mapped, mod);
            else BlendRow<true>(dst, n, mapped, mod);
        }
    }
}

}  // namespace render
