/*
 * Builds a runtime and an offscreen renderer of the same size, and draws the runtime in the Render
 * stage of its frames. The template is instantiated once both exist; a test then calls Step before
 * it reads pixels. Pixel and Count turn top-left coordinates into the renderer's bottom-up rows.
 */
#include "tests/support/OffscreenStage.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Template.h"
#include "platform/render/SoftwareRenderer.h"

namespace testing_support {

OffscreenStage::OffscreenStage(const std::string& templateJson, int width, int height, engine::RuntimeOptions options)
    : width_(width), height_(height) {
    if (!options.clock) options.clock = std::make_shared<engine::FakeClock>(0);
    options.screenWidth = width;
    options.screenHeight = height;
    runtime_ = std::make_unique<engine::Runtime>(options);
    renderer_ = render::CreateOffscreenRenderer(width, height);
    runtime_->AddStageHook(engine::Stage::Render, [this] { renderer_->Render(*runtime_); });
    root_ = engine::Instantiate(nlohmann::json::parse(templateJson), nullptr, "test");
}

OffscreenStage::~OffscreenStage() {
    renderer_.reset();
    runtime_.reset();
}

uint32_t OffscreenStage::Pixel(int x, int y) {
    std::vector<uint32_t> px;
    // With a height of 100, y = 0 reads row 99.
    EXPECT_TRUE(renderer_->ReadPixels(x, height_ - 1 - y, 1, 1, px));
    // The mask drops the alpha byte.
    return px.empty() ? 0 : px[0] & 0xFFFFFF;
}

int OffscreenStage::Count(int x, int y, int w, int h, const std::function<bool(uint32_t)>& inked) {
    std::vector<uint32_t> px;
    // The renderer wants the block's lowest row: height 100, y = 10 and h = 20 give 70.
    EXPECT_TRUE(renderer_->ReadPixels(x, height_ - y - h, w, h, px));
    int n = 0;
    for (uint32_t p : px) n += inked(p);
    return n;
}

}  // namespace testing_support
