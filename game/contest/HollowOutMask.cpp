/*
 * Cuts a hole in an overlay around one node and hands a click on the overlay to that node. FocusOn
 * sets the target and the material's hole; OnPointerClick then goes through PassEvent, which looks
 * for the target under the pointer and clears it before passing the click on.
 */
#include "game/contest/HollowOutMask.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/ui/Image.h"

QUEN_REGISTER_COMPONENT(HollowOutMask, "HollowOutMask");

void HollowOutMask::FocusOn(engine::Node* focus) {
    target.Set(focus);
    // A null focus ends the passing of touches but leaves the material, and so the drawn hole, as
    // it was.
    if (!focus) return;
    auto* image = node()->GetComponent<engine::Image>();
    Material = image ? image->material() : nullptr;
    const engine::Vec3 world = focus->position();
    // The hole's centre is given in the overlay's own local space, so the focus's world position
    // is converted first.
    const engine::Vec2 local = node()->InverseTransformPoint({world.x, world.y});
    center = {local.x, local.y, 0, 0};
    if (!Material) return;
    const engine::Vec2 size = focus->sizeDelta();
    Material->SetVector("_Center", center);
    // The material takes half sizes measured from the centre: a control 200 wide gives 100.
    Material->SetFloat("_SliderX", size.x / 2);
    Material->SetFloat("_SliderY", size.y / 2);
}

void HollowOutMask::OnPointerClick(engine::PointerEventData& eventData) {
    if (!target.Get(node())) return;
    PassEvent(eventData, &engine::PointerClickHandler::OnPointerClick);
}

void HollowOutMask::PassEvent(engine::PointerEventData& eventData, ClickHandler handler) {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::Node* focus = target.Get(node());
    if (!events || !focus) return;
    const auto hits = events->RaycastAll(eventData.position);
    engine::Node* own = eventData.pointerCurrentRaycast.gameObject.get();
    for (const auto& hit : hits) {
        engine::Node* hitNode = hit.gameObject.get();
        // Only a hit on the focused node itself counts; a hit on one of its children is skipped
        // and the search goes on.
        if (!hitNode || hitNode == own || hitNode != focus) continue;
        // The hole passes one touch; the next one needs a new focus.
        target.Set(nullptr);
        // The target is already cleared here, so a handler or action that calls FocusOn sets a new
        // one that is kept.
        engine::ExecuteEvents::Execute<engine::PointerClickHandler>(hitNode, eventData, handler);
        if (action) action();
        return;
    }
}

void HollowOutMask::Fields(engine::Fields& f) {
    target.Field(f, "target", node());
    item.Field(f, "item", node());
}
