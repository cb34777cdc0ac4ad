#include "platform/render/TexturePixels.h"

#include <algorithm>

#include "platform/render/PixelBlend.h"
#include "platform/render/PixelFormat.h"

namespace render {

void TexturePixels::Make(const engine::Texture& t, bool grey, TexturePixels& out) {
    out = {};
    if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * t.height) return;
    out.width = t.width;
    out.height = t.height;
    out.argb.resize(static_cast<size_t>(t.width) * t.height);
    out.spans.resize(static_cast<size_t>(t.height) * 2);
    out.opaqueRows.resize(t.height);
    out.opaque = true;
    for (int y = 0; y < t.height; ++y) {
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
