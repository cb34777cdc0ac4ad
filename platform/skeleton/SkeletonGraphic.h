#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Drawable.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

// The UI component that animates one skeleton and draws it inside a canvas.
// Skeleton space has its origin at the node's pivot, one unit per pixel of
// the node's local space. Animation advances in the Skeleton frame stage.
class SkeletonGraphic : public engine::Component, public engine::Drawable {
public:
    // Template properties.
    std::string skeletonData;        // resource path of a skeleton JSON (optional)
    std::string startingAnimation;   // played on track 0 when initialised
    bool startingLoop = true;
    float timeScale = 1;
    engine::Color color;

    // Builds a fresh skeleton and animation state from `data` (replacing any
    // earlier one) and starts the starting animation when one is named.
    void Initialize(SkeletonDataPtr data);
    bool IsValid() const { return skeleton_ != nullptr; }
    // Nullable: null until initialised.
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* animationState() const { return state_.get(); }

    // One frame of animation: advance, pose, world transforms.
    void UpdateAnimation(float dt);
    void Draw(engine::DrawSink& sink, float alpha) override;
    // The meshes Draw emits, for tests and tools.
    void BuildMeshes(float alpha, std::vector<engine::Mesh>& out) const;

    void Awake() override;
    void Fields(engine::Fields& f) override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<engine::Mesh> meshes_;
};

}  // namespace skeleton
