#include "framework/utils/ScreenCapture.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace TZ {

PixelBlock ScreenCapture::Block(const std::array<engine::Vec2, 4>& corners, int screenWidth, int screenHeight) {
    const engine::Vec2 bottomLeft = corners[0], topLeft = corners[1], topRight = corners[2];
    // One axis: the start clamped onto the screen, and the length less the
    // part cut off before the screen, so the block never reaches past the rect.
    auto axis = [](float from, float to, int screen, int& start, int& length) {
        const int left = static_cast<int>(from);
        start = std::clamp(left, 0, std::max(0, screen - 1));
        length = std::clamp(static_cast<int>(to - from) - 2 - std::max(0, start - left), 0, std::max(0, screen - start));
        if (left >= screen) length = 0;
    };
    PixelBlock b;
    axis(bottomLeft.x, topRight.x, screenWidth, b.x, b.width);
    axis(bottomLeft.y, topLeft.y, screenHeight, b.y, b.height);
    return b;
}

engine::TexturePtr ScreenCapture::Read(const PixelBlock& block) {
    auto picture = std::make_shared<engine::Texture>();
    picture->name = "capture";
    if (block.width <= 0 || block.height <= 0) return picture;
    if (!engine::Runtime::Current().ReadFrame(block.x, block.y, block.width, block.height, picture->rgba)) {
        engine::LogError("cannot read the screen block " + std::to_string(block.x) + "," + std::to_string(block.y) + " " +
                         std::to_string(block.width) + "x" + std::to_string(block.height));
        return nullptr;
    }
    picture->width = block.width;
    picture->height = block.height;
    // An RGB picture: the frame's alpha is dropped.
    for (uint32_t& p : picture->rgba) p |= 0xFF000000u;
    return picture;
}

}  // namespace TZ
