/*
 * Chooses the mask image's material for the wanted hole shape, hands the geometry to the matching
 * hole component on the same node, and answers the mask's touch tests from the current target.
 * Awake collects the image and both hole components, so it has to run before a hole can be shown.
 * The longer Guide overloads go through the short one first, which records target and shape.
 */
#include "game/meta/guide/GuideController.h"

#include "game/meta/guide/CircleGuide.h"
#include "game/meta/guide/RectGuide.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransformUtility.h"

QUEN_REGISTER_COMPONENT(GuideController, "GuideController");

namespace {

// The JSON holds a material by name. On loading, an absent or non-string key leaves the value as
// it was; on saving, a null material writes no key.
void MaterialField(engine::Fields& f, const char* key, engine::MaterialPtr& value) {
    if (f.loading()) {
        auto it = f.json().find(key);
        if (it != f.json().end() && it->is_string()) value = engine::Material::Load(it->get<std::string>());
    } else if (value) {
        f.json()[key] = value->name();
    }
}

}  // namespace

void GuideController::Fields(engine::Fields& f) {
    MaterialField(f, "rectMat", rectMat);
    MaterialField(f, "circleMat", circleMat);
}

void GuideController::Awake() {
    mask = engine::Ref<engine::Image>(node()->GetComponent<engine::Image>());
    if (!mask) {
        engine::LogError("mask 初始化失败!");
        return;
    }
    if (!rectMat || !circleMat) {
        engine::LogError("材质未赋值!");
        return;
    }
    circleGuide = engine::Ref<CircleGuide>(node()->GetComponent<CircleGuide>());
    rectGuide = engine::Ref<RectGuide>(node()->GetComponent<RectGuide>());
}

void GuideController::Guide(engine::Node* guideTarget, GuideMaskType type) {
    target = engine::Ref<engine::Node>(guideTarget);
    guideType = type;
    engine::Image* image = mask.get();
    if (!image) return;
    // None and Full match neither branch, so the image keeps the material it has.
    if (type == GuideMaskType::Circle) image->SetMaterial(circleMat);
    else if (type == GuideMaskType::Rect) image->SetMaterial(rectMat);
}

void GuideController::Guide(engine::Node* canvas, engine::Node* guideTarget, GuideMaskType type,
                            TranslateType translateType, float time) {
    // The material must be swapped before the hole component runs, because that component picks up
    // whatever the image holds at that moment and writes the hole into it.
    Guide(guideTarget, type);
    if (type == GuideMaskType::Circle && circleGuide) circleGuide->Guide(canvas, guideTarget, translateType, time);
    else if (type == GuideMaskType::Rect && rectGuide) rectGuide->Guide(canvas, guideTarget, translateType, time);
}

void GuideController::Guide(engine::Node* canvas, engine::Node* guideTarget, GuideMaskType type, float scale, float time,
                            TranslateType translateType, float moveTime) {
    Guide(guideTarget, type);
    if (type == GuideMaskType::Circle && circleGuide)
        circleGuide->Guide(canvas, guideTarget, scale, time, translateType, moveTime);
    else if (type == GuideMaskType::Rect && rectGuide)
        rectGuide->Guide(canvas, guideTarget, scale, time, translateType, moveTime);
}

engine::Vec3 GuideController::Center() const {
    GuideMaskBase* hole = guideType == GuideMaskType::Circle ? static_cast<GuideMaskBase*>(circleGuide.get())
                                                              : static_cast<GuideMaskBase*>(rectGuide.get());
    // The centre is read from the material rather than from the hole's `center`, which during a
    // slow move already holds the destination.
    if (!hole || !hole->material) return {0, 0, 0};
    auto c = hole->material->GetVector("_Center");
    return {c[0], c[1], c[2]};
}

// The target's rectangle decides even when the drawn hole is a circle.
bool GuideController::IsRaycastLocationValid(engine::Vec2 screenPoint) {
    engine::Node* t = target.get();
    if (!t) return false;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(t, screenPoint);
}
