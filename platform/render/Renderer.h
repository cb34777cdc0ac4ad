#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Runtime;
}

namespace render {

// Draws the runtime's node tree each frame and can capture the finished frame.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(engine::Runtime& runtime) = 0;
    // Writes the last finished frame as PNG. False when it could not.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // Pixels (RGBA8, top row first) of a block of the last frame, in screen
    // pixels with the origin at the bottom left. False when out of range.
    virtual bool ReadPixels(int x, int y, int w, int h, std::vector<uint32_t>& rgba) = 0;
};

}  // namespace render
