#pragma once
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

// A value between min and max shown by a fill rect and a handle; pressing
// or dragging on it sets the value at the pointer. The value-changed event
// fires whenever the value changes, from the pointer or from code.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v) { SetValue(Lerp(minValue, maxValue, v)); }
    // Nullable.
    Node* fillRect();
    // Nullable.
    Node* handleRect();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnEnable() override;
    void Fields(engine::Fields& f) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vec2 screen);
    float value_ = 0;
    NodeLink fillRect_;
    NodeLink handleRect_;
};

}  // namespace engine
