/*
 * Sizes a round guide hole by feeding its radius to the mask material, and moves that radius from
 * a scaled start to its final value as the base class animates.
 */
#include "game/meta/guide/CircleGuide.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"

QUEN_REGISTER_COMPONENT(CircleGuide, "CircleGuide");

void CircleGuide::Guide(engine::Node* canvas, engine::Node* target, TranslateType translateType, float time) {
    GuideMaskBase::Guide(canvas, target, translateType, time);
    const engine::Vec2 size = HoleSize();
    // Half the diagonal makes the circle reach the corners: a 60 by 80 hole gives r = 50.
    r = std::sqrt((size.x / 2) * (size.x / 2) + (size.y / 2) * (size.y / 2));
    if (material) material->SetFloat("_Slider", r);
}

void CircleGuide::Guide(engine::Node* canvas, engine::Node* target, float scale, float time, TranslateType translateType,
                        float moveTime) {
    GuideMaskBase::Guide(canvas, target, scale, time, translateType, moveTime);
    // This overload does not measure the hole itself but scales the r already set: 50 at scale 2
    // starts at 100.
    scaleR = scale * r;
    if (material) material->SetFloat("_Slider", scaleR);
}

void CircleGuide::ApplyScale(float t) {
    // Linear from scaleR at t = 0 to r at t = 1; from 100 to 50, t = 0.5 gives 75.
    if (material) material->SetFloat("_Slider", scaleR + (r - scaleR) * t);
}
