/*
 * Builds a skeleton and its animation state as a pair from one data object, moves them on and
 * turns the current pose into meshes for a draw sink. Awake registers with SkeletonSystem, whose
 * stage calls UpdateAnimation; Draw then reads whatever pose was left there. Initialize sets or
 * clears both pointers together, so a check on skeleton_ covers state_ too.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonMesh.h"
#include "platform/skeleton/SkeletonSystem.h"

namespace skeleton {

QUEN_REGISTER_COMPONENT(SkeletonGraphic, "SkeletonGraphic");

void SkeletonGraphic::Awake() {
    SkeletonSystem::Get().Add(this);
    // A skeleton built by an earlier Initialize call is kept, and an empty path leaves the
    // component idle without an error.
    if (skeleton_ || skeletonData.empty()) return;
    auto asset = SkeletonSystem::Get().ResourceAsset(skeletonData);
    auto data = asset ? asset->GetSkeletonData() : nullptr;
    if (data) Initialize(std::move(data));
    else engine::LogError("SkeletonGraphic on " + node()->Path() + ": no skeleton data " + skeletonData);
}

void SkeletonGraphic::Fields(engine::Fields& f) {
    f("skeletonData", skeletonData);
    f("startingAnimation", startingAnimation);
    f("startingLoop", startingLoop);
    f("timeScale", timeScale);
    f("color", color);
}

void SkeletonGraphic::Initialize(SkeletonDataPtr data) {
    skeleton_.reset();
    state_.reset();
    if (!data) return;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::UpdateAnimation(float dt) {
    if (!skeleton_) return;
    state_->Update(dt * timeScale);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::BuildMeshes(float alpha, std::vector<engine::Mesh>& out) const {
    out.clear();
    if (!skeleton_) return;
    engine::Color tint = color;
    // A colour alpha of 0.5 drawn at alpha 0.5 gives 0.25.
    tint.a *= alpha;
    skeleton::BuildMeshes(*skeleton_, node()->worldMatrix(), tint, out);
}

void SkeletonGraphic::Draw(engine::DrawSink& sink, float alpha) {
    if (!isActiveAndEnabled()) return;
    BuildMeshes(alpha, meshes_);
    // The moved-from meshes stay in meshes_ until the next BuildMeshes clears them, which keeps
    // the vector's storage for reuse.
    for (auto& mesh : meshes_) sink.AddMesh(std::move(mesh));
}

}  // namespace skeleton
