#pragma once
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch with a check mark graphic, optionally one of a group of
// which one is on. The value-changed event fires whenever the value changes,
// from a tap or from code (SetIsOnWithoutNotify stays silent).
class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // Nullable.
    ToggleGroup* group();
    void SetGroup(ToggleGroup* group);
    // Nullable: the check mark shown while on.
    class Graphic* graphic();

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::Fields& f) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheckmark();
    bool isOn_ = true;
    NodeLink group_;
    NodeLink graphic_;
    ToggleGroup* registeredIn_ = nullptr;
};

}  // namespace engine
