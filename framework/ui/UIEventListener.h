#pragma once
#include <functional>

#include "platform/engine/events/EventTrigger.h"

namespace engine {
class Node;
class Toggle;
}  // namespace engine

// Plain callbacks for the pointer and selection events of any UI element;
// only the callbacks that are set run.
class UIEventListener : public engine::EventTrigger {
public:
    using NodeDelegate = std::function<void(engine::Node*)>;
    using ToggleDelegate = std::function<void(engine::Toggle*)>;  // the element's toggle (nullable)
    using PointerDelegate = std::function<void(engine::PointerEventData&)>;

    NodeDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onEndDrag, onBeginDrag;
    ToggleDelegate onToggleChange;
    PointerDelegate onPointerDown, onPointerUp, onDraging;

    // The listener on the element, added when missing.
    static UIEventListener* Get(engine::Node* ui);

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnSelect(engine::PointerEventData& e) override;
    void OnUpdateSelected(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    void Call(const NodeDelegate& fn);
    void CallToggle();
};
