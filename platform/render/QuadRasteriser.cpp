/*
 * Draws meshes made only of upright, single-coloured quads into an ARGB pixel buffer, and turns
 * down anything else without touching a pixel. Begin sets the target that all later calls use.
 * Draw and Covers both start with Prepare, which checks the mesh, refills the shared quad list and
 * fetches premultiplied texels from the cache, made by MakePixels when needed. DrawQuad then
 * snaps, clips and samples each quad, and the row helpers at the top blend the result, with SSE2
 * and scalar code rounding alike.
 */
#include "platform/render/QuadRasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/render/PixelFormat.h"
#include "platform/render/QuadSplit.h"

namespace render {
namespace {

constexpr int kPurgeFrames = 120;

// Each channel times k / 255, rounded; two channels per multiply.
inline uint32_t Scale(uint32_t p, uint32_t k) {
    // Red and blue sit in separate 16-bit halves. The largest sum, 65025 + 128 + 254, stays below
    // 65536, so no channel carries into its neighbour. For example 200 times 128 gives 25728, then
    // 25828, and the high byte is 100.
    uint32_t rb = (p & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    // Alpha and green were shifted down for the multiply, and their results land in the high
    // bytes, which is already their final place; no shift back is needed.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Premultiplied source over destination; a clear source leaves it as it was.
inline uint32_t Over(uint32_t d, uint32_t s) { return s + Scale(d, 255 - (s >> 24)); }

inline uint32_t MulByte(uint32_t a, uint32_t b) {
    // Adding 128 and then the high byte divides by 255 with rounding and without a division. 255
    // acts as one: 255 times 128 comes back as 128.
    uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// Channel by channel product of two premultiplied colours.
inline uint32_t Modulate(uint32_t s, uint32_t m) {
    return MulByte(s >> 24, m >> 24) << 24 | MulByte((s >> 16) & 0xFF, (m >> 16) & 0xFF) << 16 |
           MulByte((s >> 8) & 0xFF, (m >> 8) & 0xFF) << 8 | MulByte(s & 0xFF, m & 0xFF);
}

inline uint32_t Premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    // Scaling would also multiply alpha by itself, so that byte is masked out and the first alpha
    // put back: 0x80FF0000 becomes 0x80800000.
    return a == 255 ? argb : (a << 24) | (Scale(argb, a) & 0x00FFFFFFu);
}

// Whole pixels for [a, b) as SDL's software renderer takes them (start and
// length cut to whole numbers; a fill at least one pixel), so frames drawn
// here and through SDL line up.
inline void Snap(float& a, float& b, bool fill) {
    // The casts cut towards zero, so a start of -0.5 becomes 0 and the length is measured from the
    // uncut values.
    int start = static_cast<int>(a), length = static_cast<int>(b - a);
    if (fill && b > a) length = std::max(length, 1);
    a = static_cast<float>(start);
    b = static_cast<float>(start + length);
}

// Sources of a row: texels side by side, texels picked by a column table, one colour.
struct RunSource {
    const uint32_t* p;
    uint32_t operator()(int i) const { return p[i]; }
#ifdef __SSE2__
    // The unaligned load is needed because a run can start at any texel.
    __m128i Four(int i) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); }
#endif
};
struct MappedSource {
    const uint32_t* p;
    // Column numbers relative to p; the table must outlive the source, which only points at it.
    const int* cols;
    uint32_t operator()(int i) const { return p[cols[i]]; }
#ifdef __SSE2__
    // Reads four table entries from i on, so the caller must have that many left. The first goes
    // into the lowest lane, matching the order of a plain load.
    __m128i Four(int i) const {
        return _mm_setr_epi32(static_cast<int>(p[cols[i]]), static_cast<int>(p[cols[i + 1]]), static_cast<int>(p[cols[i + 2]]),
                              static_cast<int>(p[cols[i + 3]]));
    }
#endif
};
struct ColorSource {
    uint32_t c;
    uint32_t operator()(int) const { return c; }
#ifdef __SSE2__
    __m128i Four(int) const { return _mm_set1_epi32(static_cast<int>(c)); }
#endif
};

#ifdef __SSE2__
// x / 255 rounded, for 16-bit products of bytes.
inline __m128i Div255(__m128i x) {
    __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    // The shifts are logical because sums can pass 32767 and would count as negative in signed
    // 16-bit lanes.
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16 bits a channel: source (modulated) over destination.
template <bool Modulated>
inline __m128i OverWide(__m128i d, __m128i s, __m128i mod) {
    if constexpr (Modulated) s = Div255(_mm_mullo_epi16(s, mod));
    // Copies lane 3 of each pixel, its alpha, into all four lanes, so every channel gets the same
    // weight.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // With premultiplied input a channel never exceeds its alpha, so source plus weakened
    // destination stays within 255.
    return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, inv)));
}
#endif

// Blends a row of premultiplied sources, modulated by a premultiplied colour,
// over the destination; four pixels at a time where SSE2 is there.
template <bool Modulated, class Source>
inline void BlendRow(uint32_t* dst, int n, Source src, uint32_t mod) {
    // The counter is shared by both loops: for n = 10 the wide loop does two groups of four and
    // the scalar loop the last two pixels.
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // Holds the colour twice in 16-bit lanes, so one register serves both the low and the high
    // pair.
    const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mod)), zero);
    for (; i + 4 <= n; i += 4) {
        __m128i s = src.Four(i);
        __m128i* at = reinterpret_cast<__m128i*>(dst + i);
        __m128i d = _mm_loadu_si128(at);
        __m128i lo = OverWide<Modulated>(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), m);
        __m128i hi = OverWide<Modulated>(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), m);
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        uint32_t s = src(i);
        if constexpr (Modulated) s = Modulate(s, mod);
        dst[i] = Over(dst[i], s);
    }
}

}  // namespace

void QuadRasteriser::Begin(Target target) {
    target_ = target;
    // The counter is raised first, so textures no longer in use are dropped on frame 120, not on
    // the first.
    if (++frames_ % kPurgeFrames == 0) textures_.Purge();
}

void QuadRasteriser::Clear(engine::Color bg) {
    uint32_t c = 0xFF000000u | uint32_t{ColorByte(bg.r)} << 16 | uint32_t{ColorByte(bg.g)} << 8 | ColorByte(bg.b);
    // Rows are stepped by pitch but filled only to width, leaving any padding words alone.
    for (int y = 0; y < target_.height; ++y) std::fill_n(target_.pixels + static_cast<size_t>(y) * target_.pitch, target_.width, c);
}

bool QuadRasteriser::ReadQuad(const engine::Vertex* v, bool textured, int screenHeight, Quad& q) {
    const auto& p0 = v[0].position;
    const auto& p1 = v[1].position;
    const auto& p2 = v[2].position;
    const auto& p3 = v[3].position;
    if (p0.x != p1.x || p2.x != p3.x || p0.y != p3.y || p1.y != p2.y) return false;
    // DrawQuad applies one modulation to the whole quad, so a colour gradient has to be refused.
    // Different quads of one mesh may still differ.
    if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
    if (textured && (v[0].uv.x != v[1].uv.x || v[2].uv.x != v[3].uv.x || v[0].uv.y != v[3].uv.y || v[1].uv.y != v[2].uv.y))
        return false;
    float h = static_cast<float>(screenHeight);
    // Flips y: at height 600, corners at y 500 and 450 become rows 100 and 150.
    q = {p0.x, p2.x, v[0].uv.x, v[2].uv.x, h - p0.y, h - p1.y, v[0].uv.y, v[1].uv.y, v[0].color};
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

// Sets tex only on success; it is null for an untextured mesh. Each call replaces quads_, so the
// list belongs to the latest command alone.
bool QuadRasteriser::Prepare(const DrawCommand& cmd, const Pixels*& tex) {
    const engine::Mesh& mesh = cmd.mesh;
    if (!mesh.material.empty() && mesh.material != "grey") return false;
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    // Each quad needs four vertices and six indices, so 8 vertices must come with exactly 12
    // indices.
    if (v.empty() || v.size() % 4 != 0 || idx.size() != v.size() / 4 * 6) return false;
    quads_.clear();
    for (size_t q = 0; q < v.size() / 4; ++q) {
        if (!SplitsQuad(&idx[q * 6], static_cast<int>(q * 4))) return false;
        if (!ReadQuad(&v[q * 4], mesh.texture != nullptr, target_.height, quads_.emplace_back())) return false;
    }
    tex = mesh.texture ? &textures_.Get(mesh.texture, mesh.material == "grey", MakePixels) : nullptr;
    return true;
}

PixelRect QuadRasteriser::Clip(const DrawCommand& cmd) const {
    PixelRect clip{0, 0, target_.width, target_.height};
    return cmd.clipped ? clip.Intersect(ClipPixels(cmd.clip, target_.height)) : clip;
}

bool QuadRasteriser::Draw(const DrawCommand& cmd) {
    const Pixels* tex = nullptr;
    if (!Prepare(cmd, tex)) return false;
    // Returns true because the command was understood, although it leaves no pixels.
    if (tex && tex->argb.empty()) return true;  // unusable texture: nothing to draw
    PixelRect clip = Clip(cmd);
    if (clip.empty()) return true;
    bool grey = cmd.mesh.material == "grey";
    for (const Quad& q : quads_) DrawQuad(q, tex, grey, clip);
    return true;
}

bool QuadRasteriser::Covers(const DrawCommand& cmd) {
    const Pixels* tex = nullptr;
    // A single texel that is not opaque could let earlier drawing show through, so the texture as
    // a whole must be opaque.
    if (!Prepare(cmd, tex) || (tex && !tex->opaque)) return false;
    PixelRect clip = Clip(cmd);
    if (clip.x0 > 0 || clip.y0 > 0 || clip.x1 < target_.width || clip.y1 < target_.height) return false;
    for (Quad q : quads_) {
        Snap(q.x0, q.x1, !tex);
        Snap(q.y0, q.y1, !tex);
        // Alpha is compared as the byte that drawing uses, so 0.999 rounds to 255 and counts as
        // opaque.
        if (ColorByte(q.color.a) == 255 && q.x0 <= 0 && q.y0 <= 0 && q.x1 >= target_.width && q.y1 >= target_.height) return true;
    }
    return false;
}

std::optional<size_t> QuadRasteriser::LastCover(const DrawList& list) {
    // Searching from the end finds the latest cover first, which lets the most earlier commands be
    // skipped.
    for (size_t i = list.commands.size(); i-- > 0;)
        if (Covers(list.commands[i])) return i;
    return std::nullopt;
}

void QuadRasteriser::MakePixels(const engine::Texture& t, bool grey, Pixels& out) {
    // Clears what an older version left behind, so an unusable texture ends with an empty argb,
    // the sign Draw looks for.
    out = {};
    if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * t.height) return;
    out.width = t.width;
    out.height = t.height;
    out.argb.resize(static_cast<size_t>(t.width) * t.height);
    out.spans.resize(static_cast<size_t>(t.height) * 2);
    out.opaque = true;
    for (int y = 0; y < t.height; ++y) {
        // These starting values mark a row with nothing visible; the first texel with any alpha
        // replaces both.
        int first = t.width, end = 0;
        for (int x = 0; x < t.width; ++x) {
            size_t i = static_cast<size_t>(y) * t.width + x;
            // Grey is computed from the straight colour before alpha is multiplied in.
            uint32_t p = Premultiply(ArgbFromRgba(t.rgba[i], grey));
            out.argb[i] = p;
            uint32_t a = p >> 24;
            out.opaque &= a == 255;
            if (a) {
                first = std::min(first, x);
                end = x + 1;
            }
        }
        // Stores a start and an exclusive end per row. Visible texels 3 to 6 give 3 and 7; a blank
        // row of 10 would start at 10, so the smaller value makes it 0 and 0.
        out.spans[y * 2] = std::min(first, end);
        out.spans[y * 2 + 1] = end;
    }
}

void QuadRasteriser::Fill(PixelRect r, uint32_t c) {
    // Zero means the colour is opaque, and the row can be overwritten without reading the
    // destination.
    uint32_t inv = 255 - (c >> 24);
    for (int y = r.y0; y < r.y1; ++y) {
        uint32_t* row = target_.pixels + static_cast<size_t>(y) * target_.pitch + r.x0;
        int n = r.x1 - r.x0;
        if (!inv) std::fill_n(row, n, c);
        else BlendRow<false>(row, n, ColorSource{c}, 0);
    }
}

void QuadRasteriser::DrawQuad(Quad q, const Pixels* tex, bool grey, PixelRect clip) {
    Snap(q.x0, q.x1, !tex);
    Snap(q.y0, q.y1, !tex);
    PixelRect r = PixelRect{static_cast<int>(q.x0), static_cast<int>(q.y0), static_cast<int>(q.x1), static_cast<int>(q.y1)}.Intersect(clip);
    // Leaving here also guarantees a snapped size of at least one pixel for the divisions further
    // down.
    if (r.empty()) return;
    engine::Color c = grey ? GreyColor(q.color) : q.color;
    uint32_t ca = ColorByte(c.a);
    if (!ca) return;
    // The colour premultiplied, as a source or as the texels' modulation.
    uint32_t mod = ca << 24 | MulByte(ColorByte(c.r), ca) << 16 | MulByte(ColorByte(c.g), ca) << 8 | MulByte(ColorByte(c.b), ca);
    if (!tex) return Fill(r, mod);

    const int n = r.x1 - r.x0;
    // Texel per pixel centre, clamped to the texture.
    double du = (static_cast<double>(q.u1) - q.u0) * tex->width / (static_cast<double>(q.x1) - q.x0);
    double dv = (static_cast<double>(q.v1) - q.v0) * tex->height / (static_cast<double>(q.y1) - q.y0);
    // Starts at the centre of the first visible pixel. A quad from 10 to 20 showing 5 texels,
    // clipped to start at 14, has du 0.5 and u 2.25, so it begins at texel 2 and not at texel 0.
    double u = static_cast<double>(q.u0) * tex->width + (r.x0 + 0.5 - q.x0) * du;
    double v = static_cast<double>(q.v0) * tex->height + (r.y0 + 0.5 - q.y0) * dv;
    columns_.resize(n);
    for (int i = 0; i < n; ++i) columns_[i] = std::clamp(static_cast<int>(std::floor(u + i * du)), 0, tex->width - 1);
    const int first = columns_.front();
    // When the last column lies n - 1 after the first, as with 3 to 7 for five pixels, the row is
    // read straight from the texture without the table.
    const bool contiguous = du > 0 && columns_.back() - first == n - 1;
    const bool plain = mod == 0xFFFFFFFFu;
    const int* cols = columns_.data();

    for (int y = r.y0; y < r.y1; ++y) {
        // A negative dv walks up the texture for a flipped quad; the clamp holds rounding and
        // outside coordinates to existing rows.
        int ty = std::clamp(static_cast<int>(std::floor(v + (y - r.y0) * dv)), 0, tex->height - 1);
        int spanFirst = tex->spans[ty * 2], spanEnd = tex->spans[ty * 2 + 1];
        if (spanFirst >= spanEnd) continue;
        const uint32_t* src = tex->argb.data() + static_cast<size_t>(ty) * tex->width;
        uint32_t* dst = target_.pixels + static_cast<size_t>(y) * target_.pitch + r.x0;
        if (contiguous) {
            // Only the pixels over the row's visible texels.
            int i0 = std::max(0, spanFirst - first), i1 = std::min(n, spanEnd - first);
            // The clip may show only the blank part of a row, leaving no pixels in common.
            if (i0 >= i1) continue;
            RunSource run{src + first + i0};
            // Copying is right only when neither the colour nor the texels change or reveal
            // anything; otherwise the row is blended.
            if (plain && tex->opaque) std::memcpy(dst + i0, run.p, static_cast<size_t>(i1 - i0) * 4);
            else if (plain) BlendRow<false>(dst + i0, i1 - i0, run, mod);
            else BlendRow<true>(dst + i0, i1 - i0, run, mod);
        } else {
            // Scaled and mirrored rows go through the column table over their full width; clear
            // texels leave the destination as it is.
            MappedSource mapped{src, cols};
            if (plain) BlendRow<false>(dst, n, mapped, mod);
            else BlendRow<true>(dst, n, mapped, mod);
        }
    }
}

}  // namespace render
