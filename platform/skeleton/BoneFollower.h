#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace skeleton {

class SkeletonGraphic;

// Keeps its node on a bone of a skeleton graphic (position only), after the
// skeleton has been animated each frame. Effects anchor here.
class BoneFollower : public engine::Component {
public:
    std::string boneName;  // template property
    // Nullable: when unset, the nearest skeleton graphic above this node.
    engine::Ref<SkeletonGraphic> skeletonGraphic;

    void SetBone(SkeletonGraphic* graphic, std::string bone);
    void Follow();

    void Awake() override;
    void Fields(engine::Fields& f) override { f("boneName", boneName); }
};

}  // namespace skeleton
