#pragma once
#include <cstdint>

#include "platform/engine/Math.h"

namespace render {

// Colour channel to byte, rounded.
inline uint8_t ColorByte(float f) { return static_cast<uint8_t>(engine::Clamp01(f) * 255.f + 0.5f); }

// The grey material's colour: luminance, alpha kept.
inline engine::Color GreyColor(engine::Color c) {
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

// An engine RGBA8 pixel as an ARGB8888 word (straight alpha), grey for the grey material.
inline uint32_t ArgbFromRgba(uint32_t p, bool grey) {
    uint32_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF, a = p >> 24;
    if (grey) r = g = b = static_cast<uint32_t>(0.299f * r + 0.587f * g + 0.114f * b + 0.5f);
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace render
