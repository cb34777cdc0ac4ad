// A 60-slot skeleton: one frame of animation (advance, apply, world
// transforms) plus the mesh build. Goal: under 0.05 ms.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkeletonMesh.h"

namespace {

// 20 bones in a chain of threes, 60 slots over 4 atlas pages, one looping
// animation keying every bone.
std::string RigJson() {
    nlohmann::json j;
    j["bones"].push_back({{"name", "root"}});
    // Bones 1 to 3 hang on the root and each later bone on the one three before it, so three
    // chains run side by side: b19 leads over b16, b13, b10, b7 and b4 to b1. Parents are written
    // before their children.
    for (int b = 1; b < 20; ++b)
        j["bones"].push_back({{"name", "b" + std::to_string(b)}, {"parent", b < 4 ? "root" : "b" + std::to_string(b - 3)},
                              {"x", 10}, {"y", 20}, {"rotation", b * 7}});
    for (int s = 0; s < 60; ++s) {
        std::string name = "s" + std::to_string(s);
        // The first bone is called "root", not "b0", so slots 0, 20 and 40 need the special case;
        // each bone carries three slots.
        int bone = s % 20;
        j["slots"].push_back({{"name", name}, {"bone", bone ? "b" + std::to_string(bone) : "root"}, {"attachment", name}});
        j["skin"][name][name] = {{"picture", "page" + std::to_string(s / 15)}, {"width", 40}, {"height", 60}, {"rotation", s}};
    }
    for (int b = 1; b < 20; ++b) {
        auto& tl = j["animations"]["stand"]["bones"]["b" + std::to_string(b)];
        tl["rotate"] = {{{"time", 0}, {"angle", 0}}, {{"time", 0.5}, {"angle", 15}}, {{"time", 1}, {"angle", 0}}};
        tl["translate"] = {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 1}, {"x", 4}, {"y", 2}}};
    }
    return j.dump();
}

void BM_SixtySlotSkeletonFrame(benchmark::State& state) {
    auto page = engine::MakeSprite(engine::MakeSolidTexture(64, 64, engine::Color::White()));
    std::string error;
    // The same white sprite answers every picture name, so the rig needs no image files.
    auto data = skeleton::ReadSkeletonJson(RigJson(), [&](const std::string&) { return page; }, error);
    skeleton::Skeleton skel(data);
    skeleton::AnimationState anim(data);
    anim.SetAnimation(0, "stand", true);
    // Lives outside the loop so that its storage can carry over from frame to frame.
    std::vector<engine::Mesh> meshes;
    const engine::Affine toScreen = engine::Affine::TRS({540, 300}, 0, {1, 1});
    for (auto _ : state) {
        // Each step feeds the next: time moves on, the animation poses the bones, the world
        // transforms follow from that pose, and the meshes are built from them.
        anim.Update(1.f / 60);
        anim.Apply(skel);
        skel.UpdateWorldTransform();
        skeleton::BuildMeshes(skel, toScreen, engine::Color::White(), meshes);
        // Keeps the compiler from dropping mesh work whose result nobody reads.
        benchmark::DoNotOptimize(meshes.data());
    }
}
BENCHMARK(BM_SixtySlotSkeletonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
