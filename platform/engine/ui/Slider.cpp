/*
 * Maps a number between two limits to the anchors of a fill node and a handle node, and a pointer
 * position back to that number. Presses and drags run through UpdateDrag and SetNormalizedValue
 * into Set, which clamps, rounds, stores and redraws before it tells listeners. Fields hands
 * value_ over directly without going through Set, so OnEnable redraws once more.
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

QUEN_REGISTER_COMPONENT(Slider, "Slider");

Node* Slider::fillRect() { return fillRect_.Get(node()); }
Node* Slider::handleRect() { return handleRect_.Get(node()); }

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0;
    // Swapped limits work too: minValue 10, maxValue 0 and value 8 give -2 / -10 = 0.2.
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value raises no event but still redraws, because the public limits or direction
    // may have changed since the last call.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    if (Node* fill = fillRect()) {
        Vec2 amin{0, 0}, amax{1, 1};
        // At t = 0.25 the fill spans 0.75 to 1 when reversed, and 0 to 0.25 otherwise.
        if (reverse) (axis == 0 ? amin.x : amin.y) = 1 - t;
        else (axis == 0 ? amax.x : amax.y) = t;
        fill->SetAnchors(amin, amax);
    }
    if (Node* handle = handleRect()) {
        Vec2 amin{0, 0}, amax{1, 1};
        // Both anchors meet at one point along the axis, while the handle stays stretched across
        // the other axis.
        float pos = reverse ? 1 - t : t;
        (axis == 0 ? amin.x : amin.y) = pos;
        (axis == 0 ? amax.x : amax.y) = pos;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(Vec2 screen) {
    // The parent is measured because the fill's and handle's anchors are fractions of it; their
    // own rects move with the value.
    Node* area = fillRect() ? fillRect()->parent() : handleRect() ? handleRect()->parent() : node();
    if (!area) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, local)) return;
    Rect r = area->rect();
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    float size = axis == 0 ? r.w : r.h;
    if (size <= 0) return;
    // With r.x = -100, width 200 and local.x = -50 this gives 50 / 200 = 0.25.
    float t = Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Fields(engine::Fields& f) {
    Selectable::Fields(f);
    EnumField(f, "direction", direction, std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("wholeNumbers", wholeNumbers);
    f("value", value_);
    fillRect_.Field(f, "fillRect", node());
    handleRect_.Field(f, "handleRect", node());
}

}  // namespace engine
