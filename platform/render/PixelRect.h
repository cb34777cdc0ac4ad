#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Math.h"

namespace render {

// A block of whole pixels, rows from the top, ends exclusive.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(PixelRect o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// ARGB8888 pixels drawn into, rows from the top.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // words per row
    uint32_t* Row(int y) const { return pixels + static_cast<size_t>(y) * pitch; }
};

// The whole pixels a clip rect (screen pixels, origin bottom-left) touches;
// a clip of no area keeps nothing.
inline PixelRect ClipPixels(engine::Rect clip, int screenHeight) {
    if (clip.w <= 0 || clip.h <= 0) return {};
    float h = static_cast<float>(screenHeight);
    PixelRect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(h - (clip.y + clip.h))),
                static_cast<int>(std::ceil(clip.x + clip.w)), static_cast<int>(std::ceil(h - clip.y))};
    r.x1 = std::max(r.x1, r.x0 + 1);
    r.y1 = std::max(r.y1, r.y0 + 1);
    return r;
}

}  // namespace render
