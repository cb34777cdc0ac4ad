#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Node.h"

namespace engine {


// One hit of a raycast: the graphic's node, nearest first in a list.
struct RaycastResult {
    Ref<Node> gameObject;
    Ref<Component> graphic;
    Vec2 screenPosition;
    int sortingOrder = 0;  // of the root canvas
    int depth = 0;         // draw order inside the canvas (higher is nearer)
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// The pointer's state handed to every handler.
struct PointerEventData {
    Vec2 position;        // screen pixels, origin bottom-left
    Vec2 delta;           // since the previous event
    Vec2 pressPosition;
    float scrollDelta = 0;  // wheel steps, up positive
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<Node> pointerEnter;     // hovered object
    Ref<Node> pointerPress;     // object that took the press (down or click handler)
    Ref<Node> rawPointerPress;  // object hit at the press
    Ref<Node> pointerDrag;      // object that takes the drag
    std::vector<Ref<Node>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool held = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
