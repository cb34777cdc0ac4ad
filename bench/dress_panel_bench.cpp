// The dressing screen at 1080×1920 with the offscreen renderer: opening it,
// switching a category tab, drawing one frame, and the cells a warm pool makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "framework/panels/OpenDressType.h"
#include "framework/panels/PanelController.h"
#include "game/dress/DressData.h"
#include "game/dress/screen/DressItemPool.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"

namespace {

constexpr float kDt = 1.f / 60.f;

struct DressGame {
    DressGame() {
        dataDir = std::filesystem::temp_directory_path() / ("quenbrook-bench-dress-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        app::GameConfig config;
        config.dataDir = dataDir;
        config.clock = std::make_shared<engine::FakeClock>(1767225600000, 0);
        config.width = 1080;
        config.height = 1920;
        config.render = app::GameConfig::Render::Offscreen;
        game = std::make_unique<app::Game>(config);
        game->Boot();
        game->Advance(0.5, kDt);
    }
    ~DressGame() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void Open() {
        TZ::PanelController::Instance().Open("DressPanel", {OpenDressType::PK});  // no loading cover
        game->Step(kDt);
    }
    void Close() {
        TZ::PanelController::Instance().Close("DressPanel");
        game->Advance(0.5, kDt);
    }
    std::filesystem::path dataDir;
    std::unique_ptr<app::Game> game;
};

void BM_OpenDressPanel(benchmark::State& state) {
    DressGame g;
    for (auto _ : state) {
        g.Open();
        state.PauseTiming();
        g.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDressPanel)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_SwitchTab(benchmark::State& state) {
    DressGame g;
    g.Open();
    g.game->Advance(1, kDt);
    auto tab = [&](int big) {
        engine::Node* n = g.game->runtime().Find("CanvasRoot/Canvas/DressPanel/TypeScroll/Viewport/Content/TypeItem" + std::to_string(big));
        return n ? n->GetComponent<engine::Button>() : nullptr;
    };
    // One pass warms the pool; the cells made after it are counted.
    for (int big = 1; big <= 17; ++big)
        if (auto* b = tab(big)) b->onClick.Invoke();
    const int warm = DressItemPool::GetInstance().CreatedCount();
    int big = 1;
    for (auto _ : state) {
        big = big % 17 + 1;
        if (auto* b = tab(big)) b->onClick.Invoke();
    }
    state.counters["cells_after_warm"] = DressItemPool::GetInstance().CreatedCount() - warm;
}
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_DrawFrame(benchmark::State& state) {
    DressGame g;
    g.Open();
    g.game->Advance(1, kDt);
    for (auto _ : state) g.game->Step(kDt);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
