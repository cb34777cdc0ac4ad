#pragma once
#include <array>

#include "game/meta/guide/GuideTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Material.h"

namespace engine {
class Node;
}

// A hole in the guide mask around a target, written into the mask image's
// material ("_Center" in the canvas's local units). The hole moves there at
// once or over `centerTime`, and may shrink from a larger size over `scaleTime`.
class GuideMaskBase : public engine::Component {
public:
    engine::MaterialPtr material;
    engine::Vec3 center;
    engine::Ref<engine::Node> target;
    std::array<engine::Vec3, 4> targetCorners{};
    float scaleTimer = 0;
    float scaleTime = 1;
    bool isScaling = false;
    engine::Vec3 startCenter;
    float centerTimer = 0;
    float centerTime = 1;
    bool isMoving = false;

    void Start() override {}
    void Update() override;
    // `canvas` is the node whose local units the material speaks.
    virtual void Guide(engine::Node* canvas, engine::Node* target, TranslateType translateType, float time);
    virtual void Guide(engine::Node* canvas, engine::Node* target, float scale, float time, TranslateType translateType,
                       float moveTime);

protected:
    // Called each frame while shrinking, with the timer in 0..1.
    virtual void ApplyScale(float /*t*/) {}
    // The hole's width and height from the corners.
    engine::Vec2 HoleSize() const;

private:
    void WriteCenter(engine::Vec3 c);
};
