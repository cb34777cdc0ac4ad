#pragma once
#include "game/meta/guide/GuideTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/events/RaycastFilter.h"
#include "platform/engine/ui/Material.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class CircleGuide;
class RectGuide;

// The guide mask's touch filter and hole switch: with a target, the mask
// takes every touch outside the target's rectangle, so only the target can
// be pressed; without one, every touch passes through.
class GuideController : public engine::Component, public engine::RaycastFilter {
public:
    engine::Ref<CircleGuide> circleGuide;
    engine::Ref<RectGuide> rectGuide;
    engine::MaterialPtr rectMat;
    engine::MaterialPtr circleMat;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Node> target;
    GuideMaskType guideType = GuideMaskType::None;

    void Awake() override;
    void Fields(engine::Fields& f) override;

    void Guide(engine::Node* target, GuideMaskType guideType);
    void Guide(engine::Node* canvas, engine::Node* target, GuideMaskType guideType, TranslateType translateType, float time);
    void Guide(engine::Node* canvas, engine::Node* target, GuideMaskType guideType, float scale, float time,
               TranslateType translateType, float moveTime);
    // The hole centre now in the mask's material, (0, 0, 0) without one.
    engine::Vec3 Center() const;

    bool IsRaycastLocationValid(engine::Vec2 screenPoint) override;
};
