// 1,000 running tweens on 1,000 nodes, one frame of the scheduler.
// Goal: under 0.1 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/Tweens.h"

namespace {

void BM_ThousandTweensFrame(benchmark::State& state) {
    engine::Runtime runtime(engine::RuntimeOptions{});
    for (int i = 0; i < 1000; ++i) {
        auto* node = engine::Node::Create("n" + std::to_string(i));
        // Odd nodes get 500 position tweens that swing back and forth, even ones 500 scale tweens
        // that start over. The loop count of -1 keeps them running however many iterations are
        // timed.
        if (i % 2) tween::DOAnchorPosX(node, 300, 1.5f)->SetLoops(-1, tween::LoopType::Yoyo);
        else tween::DOScale(node, 2.f, 0.8f)->SetEase(tween::Ease::OutBack)->SetLoops(-1);
    }
    auto& manager = tween::TweenManager::Get();
    for (auto _ : state) manager.Update(1.f / 60, 1.f / 60);
    // Read after the loop, so the report shows how many tweens were still running at the end.
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
}
BENCHMARK(BM_ThousandTweensFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
