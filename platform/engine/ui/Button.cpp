/*
 * Routes taps and scripted presses through one interactable check before the click handlers run.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

QUEN_REGISTER_COMPONENT(Button, "Button");

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
