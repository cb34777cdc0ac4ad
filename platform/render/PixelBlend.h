#pragma once
#include <algorithm>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/engine/Math.h"
#include "platform/render/PixelFormat.h"

// Pixel arithmetic of the software rasterisers on ARGB8888 words with
// premultiplied colour.
namespace render {

// Each channel times k / 255, rounded; two channels per multiply.
inline uint32_t Scale(uint32_t p, uint32_t k) {
    uint32_t rb = (p & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Premultiplied source over destination; a clear source leaves it as it was.
inline uint32_t Over(uint32_t d, uint32_t s) { return s + Scale(d, 255 - (s >> 24)); }

inline uint32_t MulByte(uint32_t a, uint32_t b) {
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
    return a == 255 ? argb : (a << 24) | (Scale(argb, a) & 0x00FFFFFFu);
}

// Sources of a row: texels side by side, texels picked by a column table, one colour.
struct RunSource {
    const uint32_t* p;
    uint32_t operator()(int i) const { return p[i]; }
#ifdef __SSE2__
    __m128i Four(int i) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); }
#endif
};
struct MappedSource {
    const uint32_t* p;
    const int* cols;
    uint32_t operator()(int i) const { return p[cols[i]]; }
#ifdef __SSE2__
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
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16 bits a channel: source (modulated) over destination.
template <bool Modulated>
inline __m128i OverWide(__m128i d, __m128i s, __m128i mod) {
    if constexpr (Modulated) s = Div255(_mm_mullo_epi16(s, mod));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, inv)));
}
#endif

// Blends a row of premultiplied sources, modulated by a premultiplied colour,
// over the destination; four pixels at a time where SSE2 is there.
template <bool Modulated, class Source>
inline void BlendRow(uint32_t* dst, int n, Source src, uint32_t mod) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mod)), zero);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        __m128i s = src.Four(i);
        __m128i* at = reinterpret_cast<__m128i*>(dst + i);
        // Four clear texels leave the frame as it is; four opaque ones
        // (unmodulated) replace it: both exactly what blending gives.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
        if constexpr (!Modulated) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF) {
                _mm_storeu_si128(at, s);
                continue;
            }
        }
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

// A colour premultiplied: a solid source or the texels' modulation.
inline uint32_t PremultipliedColor(engine::Color c) {
    uint32_t ca = ColorByte(c.a);
    return ca << 24 | MulByte(ColorByte(c.r), ca) << 16 | MulByte(ColorByte(c.g), ca) << 8 | MulByte(ColorByte(c.b), ca);
}

// A row of one premultiplied colour over the destination.
inline void FillRow(uint32_t* dst, int n, uint32_t c) {
    if (c >> 24 == 255) std::fill_n(dst, n, c);
    else BlendRow<false>(dst, n, ColorSource{c}, 0);
}

// A row of premultiplied texels, modulated unless `mod` is plain white;
// opaque texels under plain white are copied.
inline void BlendTexels(uint32_t* dst, int n, const uint32_t* texels, uint32_t mod, bool opaque) {
    if (mod == 0xFFFFFFFFu && opaque) std::copy_n(texels, n, dst);
    else if (mod == 0xFFFFFFFFu) BlendRow<false>(dst, n, RunSource{texels}, mod);
    else BlendRow<true>(dst, n, RunSource{texels}, mod);
}

}  // namespace render
