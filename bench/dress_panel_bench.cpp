// The dressing screen at 1080×1920 with the offscreen renderer: opening it,
// switching a category tab, drawing one frame, and the cells a warm pool makes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/OffscreenGame.h"
#include "framework/panels/OpenDressType.h"
#include "framework/panels/PanelController.h"
#include "game/dress/DressData.h"
#include "game/dress/screen/DressItemPool.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Button.h"

namespace {

using bench::kFrame;
constexpr int kFullestTab = 8;  // the category with the most pieces in the grid

struct DressGame : bench::OffscreenGame {
    // Opened and closed once here, so the singletons the screen brings up
    // are made before this object and destroyed after it at exit.
    DressGame() : OffscreenGame("dress") {
        Open();
        Close();
    }
    // The one game of this process, the dressing screen closed.
    static DressGame& Shared() {
        static DressGame g;
        return g;
    }
    void Open() {
        TZ::PanelController::Instance().Open("DressPanel", {OpenDressType::PK});  // no loading cover
        game->Step(kFrame);
    }
    // Until the screen is gone (its closing takes a while).
    void Close() {
        TZ::PanelController::Instance().Close("DressPanel");
        for (int i = 0; i < 180 && TZ::PanelController::Instance().Find("DressPanel"); ++i) game->Step(kFrame);
        game->Step(kFrame);
    }
    // Open and settled; left open for the benchmarks after.
    void EnsureOpen() {
        if (TZ::PanelController::Instance().Find("DressPanel")) return;
        Open();
        game->Advance(1, kFrame);
    }
    engine::Button* Tab(int big) {
        engine::Node* n = game->runtime().Find("CanvasRoot/Canvas/DressPanel/TypeScroll/Viewport/Content/TypeItem" + std::to_string(big));
        return n ? n->GetComponent<engine::Button>() : nullptr;
    }
};

void BM_OpenDressPanel(benchmark::State& state) {
    DressGame& g = DressGame::Shared();
    for (auto _ : state) {
        g.Open();
        state.PauseTiming();
        g.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDressPanel)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_SwitchTab(benchmark::State& state) {
    DressGame& g = DressGame::Shared();
    g.EnsureOpen();
    // One pass warms the pool; the cells made after it are counted.
    for (int big = 1; big <= 17; ++big)
        if (auto* b = g.Tab(big)) b->onClick.Invoke();
    g.game->Step(kFrame);
    const int warm = DressItemPool::GetInstance().CreatedCount();
    int big = 1;
    for (auto _ : state) {
        big = big % 17 + 1;
        if (auto* b = g.Tab(big)) b->onClick.Invoke();
        // A frame between presses, as in play: the grid's tweens run out
        // instead of piling up.
        state.PauseTiming();
        g.game->Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["cells_after_warm"] = DressItemPool::GetInstance().CreatedCount() - warm;
}
// A fixed count (each tab twice): the paused frames would otherwise make a run long.
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond)->Iterations(34)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_DrawFrame(benchmark::State& state) {
    DressGame& g = DressGame::Shared();
    g.EnsureOpen();
    if (auto* b = g.Tab(kFullestTab)) b->onClick.Invoke();
    g.game->Advance(1, kFrame);
    if (!TZ::PanelController::Instance().Find("DressPanel")) state.SkipWithError("the dressing screen is not open");
    for (auto _ : state) g.game->Step(kFrame);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
