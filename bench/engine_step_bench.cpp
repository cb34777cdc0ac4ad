// One frame Step of a 2,000-node tree with 500 updating components.
// Goal: under 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace {

// Turns its node a little on every update, 1.5 degrees for a delta of 1/60 s, so the transforms
// keep changing.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override {
        angle += engine::Time::Get().deltaTime * 90.f;
        node()->SetLocalRotationZ(angle);
    }
};

void BM_EngineStep(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.clock = std::make_shared<engine::FakeClock>();
    engine::Runtime rt(o);
    auto* root = engine::Node::Create("root");
    std::vector<engine::Node*> nodes{root};
    for (int i = 1; i < 2000; ++i) {
        // Gives each node up to four children: nodes 1 to 4 hang under the root, 5 to 8 under node
        // 1.
        auto* parent = nodes[static_cast<size_t>(i - 1) / 4];
        auto* n = engine::Node::Create("n" + std::to_string(i), parent);
        nodes.push_back(n);
        // Indices 4, 8 and so on up to 1996 match, which makes 499 spinners.
        if (i % 4 == 0) n->AddComponent<Spinner>();
    }
    for (auto _ : state) rt.Step(1.f / 60.f);
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

}  // namespace
