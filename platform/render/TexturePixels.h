#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Texture.h"

namespace render {

// A texture as premultiplied ARGB with, per row, the columns that are not
// fully transparent: what the software rasterisers sample.
struct TexturePixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    std::vector<int> spans;           // first, end per row
    std::vector<uint8_t> opaqueRows;  // per row: every texel opaque
    bool opaque = false;

    // Empty when the texture has no usable pixels.
    static void Make(const engine::Texture& t, bool grey, TexturePixels& out);
};

}  // namespace render
