#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/events/EventHandlers.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/NodeLink.h"

namespace engine {
class Node;
}

// A dark full-screen overlay with a rectangular hole over one control; a
// touch inside the hole goes on to that control, once, and the hole then
// stops passing touches until a control is focused again. Sits on an image
// whose material cuts the hole ("_Center", "_SliderX", "_SliderY").
class HollowOutMask : public engine::Component, public engine::PointerClickHandler {
public:
    using ClickHandler = void (engine::PointerClickHandler::*)(engine::PointerEventData&);

    // Nullable: the control under the hole; the template may set it.
    engine::NodeLink target;
    engine::NodeLink item;  // kept for the template, not used
    // Nullable: the mask image's material, taken when a control is focused.
    engine::MaterialPtr Material;
    std::function<void()> action;  // after a passed touch
    engine::Vec4 center{0, 0, 0, 0};

    void FocusOn(engine::Node* focus);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Hands `eventData` to the focused control when it lies under the pointer.
    void PassEvent(engine::PointerEventData& eventData, ClickHandler handler);

    void Fields(engine::Fields& f) override;
};
