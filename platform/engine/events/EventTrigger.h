/*
 * Supplies empty bodies for a set of event interfaces, so a derived listener writes only the ones
 * it needs.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/events/EventHandlers.h"

namespace engine {

// A component that takes every pointer and selection event at once;
// derived listeners override the ones they want.
class EventTrigger : public Component,
                     public PointerClickHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public SelectHandler,
                     public UpdateSelectedHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    // An empty body still counts as a handler, because ExecuteEvents looks for the interface type.
    // An enabled trigger therefore stops these events from reaching a parent's handler when they
    // are sent up the hierarchy. Scroll is not among the interfaces, so the wheel still passes on
    // to a parent.
    void OnPointerClick(PointerEventData&) override {}
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    void OnSelect(PointerEventData&) override {}
    void OnUpdateSelected(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
};

}  // namespace engine
