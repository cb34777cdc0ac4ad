/*
 * Writes the hole's half width and half height to the material, either at the target's size or
 * moving towards it from a scaled one.
 */
#include "game/meta/guide/RectGuide.h"

#include "platform/engine/ComponentRegistry.h"

QUEN_REGISTER_COMPONENT(RectGuide, "RectGuide");

void RectGuide::Guide(engine::Node* canvas, engine::Node* target, TranslateType translateType, float time) {
    GuideMaskBase::Guide(canvas, target, translateType, time);
    const engine::Vec2 size = HoleSize();
    width = size.x / 2;
    height = size.y / 2;
    Write(width, height);
}

void RectGuide::Guide(engine::Node* canvas, engine::Node* target, float scale, float time, TranslateType translateType,
                      float moveTime) {
    GuideMaskBase::Guide(canvas, target, scale, time, translateType, moveTime);
    // The base call has already come back through the override above and set `width` and `height`,
    // so the scaled start is taken from this target's size.
    scaleWidth = scale * width;
    scaleHeight = scale * height;
    Write(scaleWidth, scaleHeight);
}

void RectGuide::ApplyScale(float t) {
    // With width 100 and a scale of 3, the half width is 300, 200 and 100 at t = 0, 0.5 and 1.
    Write(scaleWidth + (width - scaleWidth) * t, scaleHeight + (height - scaleHeight) * t);
}

void RectGuide::Write(float x, float y) {
    if (!material) return;
    material->SetFloat("_SliderX", x);
    material->SetFloat("_SliderY", y);
}
