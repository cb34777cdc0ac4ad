#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Material.h"
#include "platform/render/DrawList.h"
#include "platform/render/SoftwareRenderer.h"
#include "tests/support/OffscreenStage.h"

namespace {

using engine::Vec2;

// A 540×960 screen showing a 1080×1920 canvas at half scale: positions in
// the template are reference units, pixels are half of them.
constexpr int kW = 540, kH = 960;

const char* kScreen = R"({
  "name": "Root",
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}],
  "children": [
    {"name": "red", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -100], "size": [200, 200]},
     "components": [{"type": "Image", "color": "#FF0000"}]},
    {"name": "zh", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -400], "size": [880, 120]},
     "components": [{"type": "Text", "text": "换装比赛开始了", "fontSize": 80, "color": "#000000"}]},
    {"name": "en", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -560], "size": [880, 120]},
     "components": [{"type": "Text", "text": "Dress-up contest", "fontSize": 80, "color": "#000000"}]},
    {"name": "button", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -800], "size": [400, 160]},
     "components": [{"type": "Image", "color": "#2040C0"}, {"type": "Button", "pressedColor": "#808080"}]},
    {"name": "mask", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -1100], "size": [200, 200]},
     "components": [{"type": "RectMask2D"}],
     "children": [{"name": "green", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [0, 0], "size": [600, 200]},
                   "components": [{"type": "Image", "color": "#00FF00"}]}]},
    {"name": "faded", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [600, -100], "size": [200, 200]},
     "components": [{"type": "CanvasGroup", "alpha": 0}],
     "children": [{"name": "img", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#000000"}]}]}
  ]})";

class HeadlessRender : public ::testing::Test {
protected:
    HeadlessRender() { stage_.Step(); }
    // The colour of the pixel at (x, y) from the top left, as a PNG viewer shows it.
    uint32_t Pixel(int x, int y) { return stage_.Pixel(x, y); }
    // Pixels of a block that differ from the background.
    int Inked(int x, int y, int w, int h) {
        return stage_.Count(x, y, w, h, [this](uint32_t p) { return (p & 0xFFFFFF) != background_; });
    }
    testing_support::OffscreenStage stage_{kScreen, kW, kH};
    engine::Runtime* runtime_ = &stage_.runtime();
    render::Renderer* renderer_ = &stage_.renderer();
    engine::Node* root_ = stage_.root();
    uint32_t background_ = 0;
};

constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return r | g << 8 | b << 16; }

TEST_F(HeadlessRender, DrawsImagesTextsAndMasksAndWritesAPng) {
    background_ = Pixel(5, 5);
    auto file = std::filesystem::path(QUEN_BINARY_DIR) / "test-output" / "headless_render.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(renderer_->SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    EXPECT_EQ(Pixel(100, 100), Rgb(255, 0, 0));           // inside the red image (50..150 px)
    EXPECT_EQ(Pixel(40, 100), background_);               // left of it
    EXPECT_EQ(Pixel(75, 440), Rgb(32, 64, 192));     // the button
    EXPECT_EQ(Pixel(100, 600), Rgb(0, 255, 0));           // green inside the mask (50..150)
    EXPECT_EQ(Pixel(200, 600), background_);              // green clipped right of the mask
    EXPECT_EQ(Pixel(350, 100), background_);              // a group at zero alpha draws nothing
    // Both texts leave ink in their lines: Chinese through the CJK fallback.
    EXPECT_GT(Inked(50, 200, 440, 60), 300) << "Chinese text";
    EXPECT_GT(Inked(50, 280, 440, 60), 300) << "English text";
}

TEST_F(HeadlessRender, PressedButtonShowsItsTint) {
    runtime_->input().Queue({engine::PointerEvent::Kind::Down, {100, kH - 440.f}, 0});
    runtime_->Step(1.f / 60);
    EXPECT_EQ(Pixel(100, 440), Rgb(16, 32, 96));  // #2040C0 times #808080
    runtime_->input().Queue({engine::PointerEvent::Kind::Up, {100, kH - 440.f}, 0});
    runtime_->input().Queue({engine::PointerEvent::Kind::Move, {500, 10}, 0});  // and away, ending the hover
    runtime_->Step(1.f / 60);
    EXPECT_EQ(Pixel(100, 440), Rgb(32, 64, 192));
}

TEST_F(HeadlessRender, HoleMaterialDimsAroundItsHoleAndGreyDesaturates) {
    engine::Node* dim = engine::Node::Create("dim", root_);
    dim->SetAnchors({0, 0}, {1, 1});
    dim->SetSizeDelta({0, 0});
    auto* img = dim->AddComponent<engine::Image>();
    img->color = {0, 0, 0, 1};
    auto mat = std::make_shared<engine::Material>("hole", "holeRect");
    // Around the red image: its centre is (200, -200) from the top-left
    // corner of the canvas, i.e. (200 - 540, 960 - 200) from the centre.
    mat->SetVector("_Center", {200 - 540, 960 - 200, 0, 0});
    mat->SetFloat("_SliderX", 100);
    mat->SetFloat("_SliderY", 100);
    img->SetMaterial(mat);
    root_->Find("button")->GetComponent<engine::Image>()->SetMaterial(std::make_shared<engine::Material>("g", "grey"));
    runtime_->Step(1.f / 60);
    EXPECT_EQ(Pixel(100, 100), Rgb(255, 0, 0));  // in the hole
    EXPECT_EQ(Pixel(300, 800), Rgb(0, 0, 0));    // dimmed elsewhere
    uint32_t grey = Pixel(75, 440);
    EXPECT_TRUE((grey & 0xFF) == ((grey >> 8) & 0xFF) && (grey & 0xFF) == ((grey >> 16) & 0xFF));

    mat->SetVector("_Center", {0, 0, 0, 0});
    mat->SetFloat("_SliderX", 0);
    mat->SetFloat("_SliderY", 0);
    runtime_->Step(1.f / 60);
    EXPECT_EQ(Pixel(100, 100), Rgb(0, 0, 0));
}

TEST_F(HeadlessRender, UprightImagesDrawOverTurnedOnesInTreeOrder) {
    // The turned image takes another drawing path than the upright one on top of it.
    auto place = [&](const char* name, engine::Color c, float degrees) {
        engine::Node* n = engine::Node::Create(name, root_);
        n->SetAnchors({0, 0}, {0, 0});
        n->SetAnchoredPosition({700, 300});
        n->SetSizeDelta({300, 300});
        n->SetLocalRotationZ(degrees);
        n->AddComponent<engine::Image>()->color = c;
    };
    place("turned", {1, 0, 0, 1}, 45);
    place("cover", {0, 0, 1, 1}, 0);
    runtime_->Step(1.f / 60);
    EXPECT_EQ(Pixel(350, 810), Rgb(0, 0, 255));  // the centre: both cover it
    EXPECT_EQ(Pixel(350, 715), Rgb(255, 0, 0));  // the turned one's top corner, above the cover
}

TEST(HeadlessRenderAgain, AFrameDrawnOverTheLastIsTheFrameDrawnAfresh) {
    // Only the changed pixels are drawn again; the frame must still be the
    // one a fresh renderer draws. Each change is made on two stages: one
    // that drew every step before it, one that draws it for the first time.
    using Change = void (*)(engine::Node* root);
    const Change changes[] = {
        [](engine::Node* root) { root->Find("red")->SetAnchoredPosition({130, -90}); },                    // moved
        [](engine::Node* root) { root->Find("red")->SetLocalRotationZ(30); },                                 // turned
        [](engine::Node* root) { root->Find("button")->GetComponent<engine::Image>()->color = {0, 1, 0, 0.5f}; },  // recoloured
        [](engine::Node* root) { root->Find("en")->SetActive(false); },                                        // gone: the list is shorter
        [](engine::Node* root) { root->Find("mask/green")->SetAnchoredPosition({-120, 0}); },                 // moved under a mask
        [](engine::Node*) {},  // nothing
    };
    auto frame = [](testing_support::OffscreenStage& stage) {
        std::vector<uint32_t> px;
        EXPECT_TRUE(stage.renderer().ReadPixels(0, 0, kW, kH, px));
        return px;
    };
    std::vector<std::vector<uint32_t>> drawnAgain;
    {
        testing_support::OffscreenStage again{kScreen, kW, kH};
        again.Step();
        for (Change change : changes) {
            change(again.root());
            again.Step();
            drawnAgain.push_back(frame(again));
        }
    }
    for (size_t k = 0; k < std::size(changes); ++k) {
        testing_support::OffscreenStage fresh{kScreen, kW, kH};
        for (size_t j = 0; j <= k; ++j) changes[j](fresh.root());
        fresh.Step();
        const std::vector<uint32_t> drawnAfresh = frame(fresh);
        int differing = 0;
        for (size_t i = 0; i < drawnAfresh.size() && i < drawnAgain[k].size(); ++i) differing += drawnAfresh[i] != drawnAgain[k][i];
        EXPECT_EQ(differing, 0) << "after change " << k + 1;
    }
}

TEST(NullRenderer, DrawsNothingAndCapturesNothing) {
    auto r = render::CreateNullRenderer();
    std::vector<uint32_t> px;
    EXPECT_FALSE(r->ReadPixels(0, 0, 1, 1, px));
    EXPECT_FALSE(r->SaveScreenshot("unused.png"));
}

}  // namespace
