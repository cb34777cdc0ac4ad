#pragma once
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

// Runs its click handlers, in the order added, when tapped while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // The click as a tap would give it (nothing when not interactable).
    void Press();
};

}  // namespace engine
