#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/events/PointerEventData.h"

namespace engine {

// Turns the frame's pointer events into widget events: raycasts through the
// root canvases, nearest first, and sends down, up, click, enter, exit and
// drag to the handlers of the hit object or its parents. One lives on its own
// root node ("EventSystem"), created by the first root canvas and kept across
// scene loads; it runs in the Input stage.
class EventSystem : public Component {
public:
    // Pixels the pointer moves while pressed before a drag begins.
    float pixelDragThreshold = 10;

    // Nullable: none before the first canvas.
    static EventSystem* current();
    static EventSystem* Ensure();

    void Awake() override;
    void OnDestroy() override;

    // Every graphic that takes touches under the screen point, nearest first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const { out = RaycastAll(data.position); }
    // Sends a click to `target`'s click handlers, as a tap would.
    bool ExecuteClick(Node* target);

    // Nullable.
    Node* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(Node* node);
    const PointerEventData& pointer() const { return pointer_; }

    // One pointer event (the Input stage feeds the frame's events through it).
    void Process(const PointerEvent& e);

private:
    void Press(Node* over);
    void Release(Node* over);
    void Drag();
    void EnterExit(Node* over);
    void DeselectIfSelectionChanged(Node* over);
    PointerEventData pointer_;
    Ref<Node> selected_;
    int hook_ = 0;
};

}  // namespace engine
