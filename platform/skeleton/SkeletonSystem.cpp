/*
 * Keeps references to graphics and followers, updates them from a stage hook and caches resource
 * assets by path. Get creates the system and installs the hook that calls Update. Update first
 * drops references that have become null, then animates the graphics, and only afterwards moves
 * the followers, so these run on poses already set for the frame.
 */
#include "platform/skeleton/SkeletonSystem.h"

#include <algorithm>

#include "platform/engine/Guard.h"
#include "platform/engine/Runtime.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace skeleton {

SkeletonSystem& SkeletonSystem::Get() {
    // Owned by its stage hook, so it goes away with the runtime.
    static std::weak_ptr<SkeletonSystem> current;
    // Once the hook is gone the lock fails, and the next call makes a new system with empty lists.
    if (auto alive = current.lock()) return *alive;
    auto system = std::make_shared<SkeletonSystem>();
    current = system;
    auto& runtime = engine::Runtime::Current();
    runtime.AddStageHook(engine::Stage::Skeleton, [system, &runtime] { system->Update(runtime.time().deltaTime); });
    return *system;
}

void SkeletonSystem::Add(SkeletonGraphic* graphic) { graphics_.emplace_back(graphic); }
void SkeletonSystem::Add(BoneFollower* follower) { followers_.emplace_back(follower); }

void SkeletonSystem::Update(float dt) {
    std::erase_if(graphics_, [](const auto& g) { return !g; });
    std::erase_if(followers_, [](const auto& f) { return !f; });
    // Callbacks may add graphics: walk by index over what exists now.
    for (size_t i = 0, n = graphics_.size(); i < n; ++i) {
        // Fetched anew on each pass, because an addition can reallocate the vector and an earlier
        // update may have cleared this reference.
        SkeletonGraphic* g = graphics_[i].get();
        if (g && g->isActiveAndEnabled()) engine::Guarded("skeleton update", [&] { g->UpdateAnimation(dt); });
    }
    for (size_t i = 0, n = followers_.size(); i < n; ++i) {
        BoneFollower* f = followers_[i].get();
        if (f && f->isActiveAndEnabled()) f->Follow();
    }
}

SkeletonDataAssetPtr SkeletonSystem::ResourceAsset(const std::string& path) {
    auto it = resourceAssets_.find(path);
    if (it != resourceAssets_.end()) return it->second;
    auto asset = SkeletonDataAsset::FromResources(path);
    // A null result is stored as well, so a missing path is looked up only once.
    resourceAssets_[path] = asset;
    return asset;
}

}  // namespace skeleton
