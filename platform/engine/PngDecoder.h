#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

// True when the bytes start with the PNG signature.
bool IsPng(const uint8_t* bytes, size_t size);
// Decodes a PNG straight into an RGBA8 texture: the 8-bit RGB(A) pictures we
// ship by a fast path of our own, palette, grey, 16-bit and interlaced ones
// through libpng. Nullable: null, with a warning naming the picture, when it
// does not decode.
TexturePtr DecodePng(const uint8_t* bytes, size_t size, const std::string& name);

}  // namespace engine
