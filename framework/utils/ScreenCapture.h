#pragma once
#include <array>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace TZ {

// A block of screen pixels, origin bottom-left.
struct PixelBlock {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelBlock&) const = default;
};

// Pictures of a part of the finished frame.
class ScreenCapture {
public:
    // The block under a rect's world corners (bottom-left, top-left,
    // top-right, bottom-right), two pixels in from the right and top edges,
    // clamped to the screen.
    static PixelBlock Block(const std::array<engine::Vec2, 4>& corners, int screenWidth, int screenHeight);
    // The block of the current runtime's finished frame as an opaque
    // picture; an empty block gives an empty picture. Nullable: null (logged)
    // when the frame cannot be read.
    static engine::TexturePtr Read(const PixelBlock& block);
};

}  // namespace TZ
