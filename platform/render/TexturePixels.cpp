/*
 * Converts RGBA8 texels to premultiplied ARGB one row at a time, noting for each row the column
 * range worth drawing and whether it is fully opaque. A row that is opaque already, with no grey
 * asked for, just has two channels swapped; the rest are premultiplied texel by texel, with their
 * range found on the way.
 */
#include "platform/render/TexturePixels.h"

#include <algorithm>

#include "platform/render/PixelBlend.h"
#include "platform/render/PixelFormat.h"

namespace render {

namespace {

// ANDs the row's texels together, so the top byte stays 0xFF only if every alpha is 255: alphas
// 0xFF and 0xFE leave 0xFE.
bool RowOpaque(const uint32_t* rgba, int width) {
    int x = 0;
    uint32_t all = 0xFFFFFFFFu;
#ifdef __SSE2__
    __m128i all4 = _mm_set1_epi32(-1);
    for (; x + 4 <= width; x += 4) all4 = _mm_and_si128(all4, _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + x)));
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all4);
    all = lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    // Takes the up to three texels left after the groups of four, or the whole row without SSE2.
    for (; x < width; ++x) all &= rgba[x];
    return all >> 24 == 0xFF;
}

// Opaque RGBA8 texels as ARGB (premultiplying changes nothing): red and blue
// change places.
void OpaqueArgb(const uint32_t* rgba, uint32_t* argb, int width) {
    int x = 0;
#ifdef __SSE2__
    // Same arithmetic as the scalar loop, four texels at a time: 0xFF332211 becomes 0xFF112233,
    // alpha and green staying put.
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    for (; x + 4 <= width; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + x));
        __m128i q = _mm_or_si128(_mm_and_si128(p, keep),
                                 _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, low), 16), _mm_and_si128(_mm_srli_epi32(p, 16), low)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(argb + x), q);
    }
#endif
    for (; x < width; ++x) {
        const uint32_t p = rgba[x];
        argb[x] = (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
    }
}

}  // namespace

void TexturePixels::Make(const engine::Texture& t, bool grey, TexturePixels& out) {
    out = {};
    // Returning here leaves `out` empty. The cast comes before the multiplication so that large
    // sizes do not overflow int.
    if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * t.height) return;
    out.width = t.width;
    out.height = t.height;
    out.argb.resize(static_cast<size_t>(t.width) * t.height);
    out.spans.resize(static_cast<size_t>(t.height) * 2);
    out.opaqueRows.resize(t.height);
    out.opaque = true;
    for (int y = 0; y < t.height; ++y) {
        const uint32_t* src = &t.rgba[static_cast<size_t>(y) * t.width];
        if (!grey && RowOpaque(src, t.width)) {
            // Most rows of most pictures: nothing to premultiply, every column drawn.
            OpaqueArgb(src, &out.argb[static_cast<size_t>(y) * t.width], t.width);
            out.opaqueRows[y] = true;
            out.spans[y * 2] = 0;
            out.spans[y * 2 + 1] = t.width;
            continue;
        }
        // For alphas 0, 9, 0, 5 the span is 1 to 4, the clear texel between included. A fully
        // clear row keeps first = width and end = 0, which the min below stores as the empty span
        // 0, 0.
        int first = t.width, end = 0;
        bool rowOpaque = true;
        for (int x = 0; x < t.width; ++x) {
            size_t i = static_cast<size_t>(y) * t.width + x;
            uint32_t p = Premultiply(ArgbFromRgba(t.rgba[i], grey));
            out.argb[i] = p;
            uint32_t a = p >> 24;
            rowOpaque &= a == 255;
            if (a) {
                first = std::min(first, x);
                end = x + 1;
            }
        }
        out.opaqueRows[y] = rowOpaque;
        out.opaque &= rowOpaque;
        out.spans[y * 2] = std::min(first, end);
        out.spans[y * 2 + 1] = end;
    }
}

}  // namespace render
