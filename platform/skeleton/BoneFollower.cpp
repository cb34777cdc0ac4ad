/*
 * Moves a node to the place of a named bone. Awake registers the component with SkeletonSystem,
 * and Follow does the work by turning the bone's skeleton-space origin into a position through the
 * graphic's node.
 */
#include "platform/skeleton/BoneFollower.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonSystem.h"

namespace skeleton {

QUEN_REGISTER_COMPONENT(BoneFollower, "BoneFollower");

void BoneFollower::Awake() { SkeletonSystem::Get().Add(this); }

void BoneFollower::SetBone(SkeletonGraphic* graphic, std::string bone) {
    skeletonGraphic = engine::Ref<SkeletonGraphic>(graphic);
    boneName = std::move(bone);
    Follow();
}

void BoneFollower::Follow() {
    // The search starts at the parent, and its result is kept for later calls.
    if (!skeletonGraphic && node()->parent())
        skeletonGraphic = engine::Ref<SkeletonGraphic>(node()->parent()->GetComponentInParent<SkeletonGraphic>());
    SkeletonGraphic* graphic = skeletonGraphic.get();
    Skeleton* skel = graphic ? graphic->skeleton() : nullptr;
    const Bone* bone = skel ? skel->FindBone(boneName) : nullptr;
    // With no graphic, skeleton or matching bone the node stays where it is.
    if (!bone) return;
    engine::Vec2 p = graphic->node()->TransformPoint({bone->world.tx, bone->world.ty});
    node()->SetPosition({p.x, p.y, 0});
}

}  // namespace skeleton
