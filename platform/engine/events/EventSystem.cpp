/*
 * Keeps one pointer state, pointer_, and turns each input event into handler calls on nodes.
 * Process updates the position, raycasts once, then passes the nearest node to the hover, press,
 * release, drag or scroll step. Press records which nodes took the press and may take a drag; Drag
 * and Release rely on those records until Release clears them. Nodes are held through Ref and
 * fetched again between handler calls.
 */
#include "platform/engine/events/EventSystem.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

QUEN_REGISTER_COMPONENT(EventSystem, "EventSystem");

namespace {

EventSystem* g_current = nullptr;  // the one living on the scene's "EventSystem" node

// Walks parents before children, in draw order, and leaves out the whole subtree of an inactive
// node. The depth counter runs on through the canvas and also counts targets the point misses, so
// it reflects draw order and not the number of hits.
void CollectHits(Node* n, Vec2 p, int sortingOrder, int& depth, std::vector<RaycastResult>& out) {
    if (!n->activeSelf() || n->destroyQueued()) return;
    for (auto& c : n->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget || c->destroyQueued()) continue;
        ++depth;
        if (g->Raycast(p)) out.push_back({Ref<Node>(n), Ref<Component>(g), p, sortingOrder, depth});
    }
    for (size_t i = 0; i < n->childCount(); ++i) CollectHits(n->child(i), p, sortingOrder, depth, out);
}

}  // namespace

EventSystem* EventSystem::current() { return g_current; }

EventSystem* EventSystem::Ensure() {
    if (g_current) return g_current;
    Node* n = Node::Create("EventSystem");
    Runtime::Current().DontDestroyOnLoad(n);
    // Assigned here too, so a second Ensure finds this instance whether or not Awake has run.
    g_current = n->AddComponent<EventSystem>();
    return g_current;
}

void EventSystem::Awake() {
    // A second instance stays without a hook, otherwise each input event would be processed twice.
    if (g_current && g_current != this) return;
    g_current = this;
    if (hook_) return;
    // The hook captures a Ref and checks it on each run, since the stage hook is not tied to the
    // component's lifetime.
    Ref<EventSystem> self(this);
    hook_ = Runtime::Current().AddStageHook(Stage::Input, [self] {
        EventSystem* es = self.get();
        if (!es || !es->isActiveAndEnabled()) return;
        for (const auto& e : Runtime::Current().input().events()) es->Process(e);
        if (Node* sel = es->selected_.get())
            ExecuteEvents::Execute<UpdateSelectedHandler>(sel, es->pointer_, &UpdateSelectedHandler::OnUpdateSelected);
    });
}

void EventSystem::OnDestroy() {
    if (g_current != this) return;
    g_current = nullptr;
    if (hook_ && Runtime::Exists()) Runtime::Current().RemoveStageHook(hook_);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 p) const {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        int depth = 0;
        CollectHits(canvas->node(), p, canvas->sortingOrder, depth, hits);
    }
    // Later canvases and later graphics draw on top.
    std::vector<RaycastResult> out(hits.rbegin(), hits.rend());
    // The reversed list already has the last drawn first, and the stable sort keeps that among
    // equal orders. Canvas A with hits a1, a2 and then B with b1 give b1, a2, a1 at equal order,
    // but a2, a1, b1 when A has the higher order.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.sortingOrder > b.sortingOrder; });
    return out;
}

bool EventSystem::ExecuteClick(Node* target) {
    // Works on a copy so that a press in progress keeps its own pointerPress.
    PointerEventData data = pointer_;
    data.pointerPress = target;
    return ExecuteEvents::Execute<PointerClickHandler>(target, data, &PointerClickHandler::OnPointerClick);
}

void EventSystem::SetSelectedGameObject(Node* node) {
    if (selected_.get() == node) return;
    // The old node hears OnDeselect while it is still the current selection; selected_ changes
    // before OnSelect is sent.
    if (Node* old = selected_.get()) ExecuteEvents::Execute<DeselectHandler>(old, pointer_, &DeselectHandler::OnDeselect);
    selected_ = node;
    if (node) ExecuteEvents::Execute<SelectHandler>(node, pointer_, &SelectHandler::OnSelect);
}

void EventSystem::Process(const PointerEvent& e) {
    // Must come before the position is overwritten, as it needs the previous one.
    pointer_.delta = e.position - pointer_.position;
    pointer_.position = e.position;
    pointer_.used = false;
    auto hits = RaycastAll(e.position);
    pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Node* over = pointer_.pointerCurrentRaycast.gameObject.get();
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            // Hover is brought up to date before the press, so a touch that lands without an
            // earlier move still sends enter before down.
            EnterExit(over);
            Press(over);
            break;
        case PointerEvent::Kind::Up:
            Release(over);
            EnterExit(over);
            break;
        case PointerEvent::Kind::Move:
            EnterExit(over);
            Drag();
            break;
        case PointerEvent::Kind::Wheel:
            pointer_.scrollDelta = e.wheel;
            ExecuteEvents::ExecuteHierarchy<ScrollHandler>(over, pointer_, &ScrollHandler::OnScroll);
            pointer_.scrollDelta = 0;
            break;
    }
}

void EventSystem::DeselectIfSelectionChanged(Node* over) {
    // Compares the handling node, not the hit one: pressing a label inside the selected field
    // keeps the selection, while pressing empty space clears it. The new selection is left to
    // others.
    Node* selectable = ExecuteEvents::GetEventHandler<SelectHandler>(over);
    if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Press(Node* over) {
    PointerEventData& d = pointer_;
    d.held = true;
    d.eligibleForClick = true;
    d.delta = {0, 0};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over);
    Node* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(over, d, &PointerDownHandler::OnPointerDown);
    // Without a down handler the click handler takes the press, so a node that handles only clicks
    // can still be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
    d.clickCount = 1;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(over);
    if (Node* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<InitializePotentialDragHandler>(drag, d, &InitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(Node* over) {
    PointerEventData& d = pointer_;
    d.held = false;
    if (Node* press = d.pointerPress.get()) ExecuteEvents::Execute<PointerUpHandler>(press, d, &PointerUpHandler::OnPointerUp);
    Node* clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
    // A click needs the release to resolve to the node that took the press. If a child took the
    // down but only its parent handles clicks, the two differ and no click is sent.
    if (Node* press = d.pointerPress.get(); press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<PointerClickHandler>(press, d, &PointerClickHandler::OnPointerClick);
    if (Node* drag = d.pointerDrag.get(); drag && d.dragging)
        ExecuteEvents::Execute<EndDragHandler>(drag, d, &EndDragHandler::OnEndDrag);
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
}

void EventSystem::Drag() {
    PointerEventData& d = pointer_;
    Node* drag = d.pointerDrag.get();
    if (!d.held || !drag) return;
    // With a threshold of 10, a press at (100,100) moved to (106,108) is exactly 10 away and
    // starts the drag; (105,105) is about 7 away and does not. A handler can clear
    // useDragThreshold at the press to start on the first move. That same move also delivers
    // OnDrag.
    if (!d.dragging && (!d.useDragThreshold || (d.position - d.pressPosition).Length() >= pixelDragThreshold)) {
        ExecuteEvents::Execute<BeginDragHandler>(drag, d, &BeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A press that turns into a drag of another object is no click.
    if (Node* press = d.pointerPress.get(); press && press != drag) {
        ExecuteEvents::Execute<PointerUpHandler>(press, d, &PointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<DragHandler>(drag, d, &DragHandler::OnDrag);
}

// Moving from Panel/A/Icon to Panel/B sends exit to Icon and A, then enter to B; Panel hears
// nothing. With no common ancestor, both chains run up to their roots.
void EventSystem::EnterExit(Node* over) {
    PointerEventData& d = pointer_;
    Node* old = d.pointerEnter.get();
    if (old == over) return;
    // Common ancestor: neither side hears about the nodes they share.
    Node* common = nullptr;
    if (old && over)
        for (Node* a = old; a && !common; a = a->parent())
            if (over->IsChildOf(a)) common = a;
    for (Node* n = old; n && n != common; n = n->parent())
        ExecuteEvents::Execute<PointerExitHandler>(n, d, &PointerExitHandler::OnPointerExit);
    // Updated between the two loops, so enter handlers already see the new hover state. The
    // hovered list holds the whole chain, including ancestors that get no enter event.
    d.pointerEnter = over;
    d.hovered.clear();
    for (Node* n = over; n; n = n->parent()) d.hovered.emplace_back(n);
    for (Node* n = over; n && n != common; n = n->parent())
        ExecuteEvents::Execute<PointerEnterHandler>(n, d, &PointerEnterHandler::OnPointerEnter);
}

}  // namespace engine
