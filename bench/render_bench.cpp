// Offscreen frame of a full 1080×1920 screen: 300 images and 100 texts.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/DrawList.h"
#include "platform/render/SoftwareRenderer.h"

namespace {

// The scene the benchmarks below draw, built once with its renderer and drawn once, so first-use
// costs stay out of the timings.
struct Screen {
    Screen() {
        engine::RuntimeOptions o;
        o.clock = std::make_shared<engine::FakeClock>(0);
        runtime = std::make_unique<engine::Runtime>(o);
        renderer = render::CreateOffscreenRenderer(1080, 1920);
        engine::Node* root = engine::Node::Create("Root");
        root->AddComponent<engine::Canvas>();
        // An opaque backdrop under everything; a new shade of it each frame
        // makes the whole frame change, so every frame is drawn in full.
        engine::Node* back = engine::Node::Create("backdrop", root);
        back->SetAnchors({0, 0}, {1, 1});
        back->SetSizeDelta({0, 0});
        backdrop = back->AddComponent<engine::Image>();
        backdrop->color = {0.96f, 0.92f, 0.95f, 1};
        // All 300 images share this one texture and sprite.
        auto tex = engine::MakeSolidTexture(64, 64, {0.9f, 0.5f, 0.7f, 1});
        auto sprite = engine::MakeSprite(tex, "tile");
        for (int i = 0; i < 300; ++i) {
            engine::Node* n = engine::Node::Create("img" + std::to_string(i), root);
            n->SetAnchors({0, 0}, {0, 0});
            // Fifteen columns by twenty rows: the last image, i = 299, is in column 14 and row 19,
            // at (1012, 1770), still within 1080x1920.
            n->SetAnchoredPosition({static_cast<float>(60 + (i % 15) * 68), static_cast<float>(60 + (i / 15) * 90)});
            n->SetSizeDelta({64, 64});
            auto* img = n->AddComponent<engine::Image>();
            img->SetSprite(sprite);
            img->color = {1, 1, 1, 0.9f};
        }
        for (int i = 0; i < 100; ++i) {
            engine::Node* n = engine::Node::Create("txt" + std::to_string(i), root);
            n->SetAnchors({0, 0}, {0, 0});
            // Four columns by twenty-five rows. Columns are 240 apart and labels 230 wide, so
            // neighbours in a row do not overlap.
            n->SetAnchoredPosition({static_cast<float>(200 + (i % 4) * 240), static_cast<float>(100 + (i / 4) * 70)});
            n->SetSizeDelta({230, 60});
            auto* t = n->AddComponent<engine::Text>();
            // Every label differs, and the two scripts alternate: i = 3 gives "金币 x30", i = 4
            // gives "Level 4".
            t->SetText(i % 2 ? "金币 x" + std::to_string(i * 10) : "Level " + std::to_string(i));
            t->fontSize = 36;
            t->color = {0.2f, 0.1f, 0.2f, 1};
        }
        runtime->Step(1.f / 60);
        renderer->Render(*runtime);  // warm the text and texture caches
    }
    // Declared before the renderer so that it is destroyed after it; members go in reverse order.
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<render::Renderer> renderer;
    engine::Image* backdrop = nullptr;
};

// Built on first use and kept until exit, so the backdrop shade one benchmark leaves behind is
// what the next one starts with.
Screen& Shared() {
    static Screen s;
    return s;
}

void BM_OffscreenFrame(benchmark::State& state) {
    Screen& s = Shared();
    bool odd = false;
    for (auto _ : state) {
        // The two shades stay distinct in eight bits: 0.94 is about 240 of 255 and 0.95 about 242.
        s.backdrop->color.b = (odd = !odd) ? 0.94f : 0.95f;
        s.renderer->Render(*s.runtime);
    }
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// The same frame again: nothing changed, nothing is drawn.
void BM_OffscreenFrameUnchanged(benchmark::State& state) {
    Screen& s = Shared();
    // Draws the current shade once, untimed, so that even the first timed frame matches the one
    // before it.
    s.renderer->Render(*s.runtime);
    for (auto _ : state) s.renderer->Render(*s.runtime);
}
BENCHMARK(BM_OffscreenFrameUnchanged)->Unit(benchmark::kMillisecond);

// Times only the building of the draw commands, with no rendering. The same list object is passed
// to each build, and the counter reports the size the last one left.
void BM_BuildDrawList(benchmark::State& state) {
    Screen& s = Shared();
    render::DrawList list;
    for (auto _ : state) {
        render::BuildDrawList(*s.runtime, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["meshes"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
