#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Runtime.h"
#include "platform/render/Renderer.h"

namespace engine {
class Node;
}

namespace testing_support {

// A bare runtime drawing one template offscreen, for tests that look at
// pixels without booting the game. Coordinates of the helpers are from the
// top left, as a PNG viewer shows them.
class OffscreenStage {
public:
    OffscreenStage(const std::string& templateJson, int width, int height, engine::RuntimeOptions options = {});
    ~OffscreenStage();

    void Step() { runtime_->Step(1.f / 60); }
    engine::Node* root() const { return root_; }
    engine::Runtime& runtime() { return *runtime_; }
    render::Renderer& renderer() { return *renderer_; }

    // RGB of one pixel (0xBBGGRR).
    uint32_t Pixel(int x, int y);
    // Pixels of a block for which `inked` holds.
    int Count(int x, int y, int w, int h, const std::function<bool(uint32_t rgba)>& inked);

private:
    int width_, height_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<render::Renderer> renderer_;
    engine::Node* root_ = nullptr;
};

}  // namespace testing_support
