#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/skeleton/SkeletonDataAsset.h"

namespace skeleton {

class SkeletonGraphic;
class BoneFollower;

// Animates the skeleton graphics of the current runtime in its Skeleton
// stage, then moves the bone followers. One per runtime, made on first use.
class SkeletonSystem {
public:
    static SkeletonSystem& Get();

    void Add(SkeletonGraphic* graphic);
    void Add(BoneFollower* follower);
    void Update(float dt);
    // Assets read from the resources, by path, kept for the run. Nullable:
    // null when the path has no file.
    SkeletonDataAssetPtr ResourceAsset(const std::string& path);

private:
    std::vector<engine::Ref<SkeletonGraphic>> graphics_;
    std::vector<engine::Ref<BoneFollower>> followers_;
    std::map<std::string, SkeletonDataAssetPtr> resourceAssets_;
};

}  // namespace skeleton
