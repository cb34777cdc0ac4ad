/*
 * Forwards the engine's pointer and selection events to optional callbacks. Each handler first
 * passes the element's node through Call; press, release and drag then also hand over the event
 * data, and the selection handlers report the toggle.
 */
#include "framework/ui/UIEventListener.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Toggle.h"

QUEN_REGISTER_COMPONENT(UIEventListener, "UIEventListener");

// `ui` must not be null. Repeated calls give the same listener, so its users share one set of
// callbacks and a later assignment replaces an earlier one.
UIEventListener* UIEventListener::Get(engine::Node* ui) {
    if (auto* listener = ui->GetComponent<UIEventListener>()) return listener;
    return ui->AddComponent<UIEventListener>();
}

void UIEventListener::Call(const NodeDelegate& fn) {
    if (fn) fn(node());
}

void UIEventListener::CallToggle() {
    if (onToggleChange) onToggleChange(node()->GetComponent<engine::Toggle>());
}

void UIEventListener::OnPointerClick(engine::PointerEventData&) { Call(onClick); }

void UIEventListener::OnPointerDown(engine::PointerEventData& e) {
    Call(onDown);
    if (onPointerDown) onPointerDown(e);
}

void UIEventListener::OnPointerEnter(engine::PointerEventData&) { Call(onEnter); }
void UIEventListener::OnPointerExit(engine::PointerEventData&) { Call(onExit); }

void UIEventListener::OnPointerUp(engine::PointerEventData& e) {
    Call(onUp);
    if (onPointerUp) onPointerUp(e);
}

void UIEventListener::OnSelect(engine::PointerEventData&) {
    Call(onSelect);
    CallToggle();
}

// No earlier state is compared, so onToggleChange can run while the toggle's value is unchanged.
void UIEventListener::OnUpdateSelected(engine::PointerEventData&) {
    Call(onUpdateSelect);
    CallToggle();
}

void UIEventListener::OnDrag(engine::PointerEventData& e) {
    Call(onDrag);
    if (onDraging) onDraging(e);
}

void UIEventListener::OnBeginDrag(engine::PointerEventData&) { Call(onBeginDrag); }
void UIEventListener::OnEndDrag(engine::PointerEventData&) { Call(onEndDrag); }
