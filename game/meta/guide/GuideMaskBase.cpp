/*
 * Turns a target's corners into a hole centre in canvas units and writes it to the mask material,
 * at once or spread over frames by Update. Guide sets the destination and restarts the timers it
 * needs; Update then advances two independent 0..1 timers, one for the move and one for the
 * shrink, the latter drawn by the subclass through ApplyScale.
 */
#include "game/meta/guide/GuideMaskBase.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransformUtility.h"

void GuideMaskBase::Guide(engine::Node* canvas, engine::Node* guideTarget, TranslateType translateType, float time) {
    auto* image = node()->GetComponent<engine::Image>();
    material = image ? image->material() : nullptr;
    target = engine::Ref<engine::Node>(guideTarget);
    // Without a target or canvas the corners span -2000 to 2000, so HoleSize gives 4000 by 4000.
    if (!guideTarget || !canvas) {
        targetCorners = {engine::Vec3{-2000, -2000}, engine::Vec3{-2000, 2000}, engine::Vec3{2000, 2000},
                         engine::Vec3{2000, -2000}};
        center = {0, 0, 0};
        return;
    }
    auto world = guideTarget->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        engine::Vec2 local;
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            canvas, engine::RectTransformUtility::WorldToScreenPoint(world[i]), local);
        targetCorners[i] = local;
    }
    const auto& c = targetCorners;
    // Corner 0 to 3 gives the width and 0 to 1 the height: x from 100 to 300 puts the centre at
    // 100 + 200 / 2 = 200.
    const engine::Vec3 holeCenter{c[0].x + (c[3].x - c[0].x) / 2, c[0].y + (c[1].y - c[0].y) / 2, center.z};
    if (translateType == TranslateType::Slow && material) {
        auto now = material->GetVector("_Center");
        startCenter = {now[0], now[1], now[2]};
        centerTime = time;
        centerTimer = 0;
        isMoving = true;
        center = holeCenter;
    } else {
        center = holeCenter;
        isMoving = false;
        WriteCenter(center);
    }
}

void GuideMaskBase::Guide(engine::Node* canvas, engine::Node* guideTarget, float /*scale*/, float time,
                          TranslateType translateType, float moveTime) {
    // The call is virtual, so a subclass's override runs and has its full size ready before the
    // shrink begins.
    Guide(canvas, guideTarget, translateType, moveTime);
    scaleTime = time;
    scaleTimer = 0;
    isScaling = true;
}

engine::Vec2 GuideMaskBase::HoleSize() const {
    return {targetCorners[3].x - targetCorners[0].x, targetCorners[1].y - targetCorners[0].y};
}

void GuideMaskBase::WriteCenter(engine::Vec3 c) {
    if (material) material->SetVector("_Center", {c.x, c.y, c.z, 0});
}

void GuideMaskBase::Update() {
    const float dt = engine::Runtime::Current().time().deltaTime;
    if (isMoving) {
        // With a time of 0.5 and a frame of 0.1 the timer gains 0.2; a time of zero or less adds 1
        // and ends the move in this frame.
        centerTimer = std::clamp(centerTimer + (centerTime > 0 ? dt / centerTime : 1.f), 0.f, 1.f);
        WriteCenter(startCenter + (center - startCenter) * centerTimer);
        if (centerTimer >= 1) isMoving = false;
    }
    if (isScaling) {
        scaleTimer = std::clamp(scaleTimer + (scaleTime > 0 ? dt / scaleTime : 1.f), 0.f, 1.f);
        ApplyScale(scaleTimer);
        if (scaleTimer >= 1) isScaling = false;
    }
}
