/*
 * Keeps a screen's root node sized to the display and its layout rebuilt each frame. Enabling a
 * canvas registers a Layout stage hook, which fits the node first and then lays out the tree below
 * it. Which canvas is the root is worked out from the parent chain on each query, so nothing has
 * to be updated when nodes move.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/LayoutRebuilder.h"

namespace engine {

QUEN_REGISTER_COMPONENT(Canvas, "Canvas");

void Canvas::Fields(engine::Fields& f) {
    f("sortingOrder", sortingOrder);
    f("overrideSorting", overrideSorting);
}

void Canvas::Awake() {
    if (!isRootCanvas()) return;
    EventSystem::Ensure();
    FitToScreen();
}

void Canvas::OnEnable() {
    // The hook holds a Ref and tests it on each run, so it does nothing once the canvas is gone.
    // Root status is tested there too, because a parent canvas may be enabled or disabled later.
    Ref<Canvas> self(this);
    layoutHook_ = Runtime::Current().AddStageHook(Stage::Layout, [self] {
        if (Canvas* c = self.get(); c && c->isRootCanvas()) c->RunLayout();
    });
}

void Canvas::OnDisable() {
    if (layoutHook_) Runtime::Current().RemoveStageHook(layoutHook_);
    layoutHook_ = 0;
}

bool Canvas::isRootCanvas() const {
    for (const Node* n = node()->parent(); n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    // Overwritten by each enabled canvas on the way up, so the topmost one remains.
    Canvas* top = this;
    for (const Node* n = node()->parent(); n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->enabled()) top = c;
    return top;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    auto* scaler = root->node()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    const Screen& s = Runtime::Current().screen();
    return scaler->ComputeScale(s.width, s.height);
}

void Canvas::FitToScreen() {
    Node* n = node();
    if (n->parent()) return;
    const Screen& s = Runtime::Current().screen();
    float k = scaleFactor();
    if (k <= 0) k = 1;
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0, 0});
    n->SetAnchoredPosition({0, 0});
    // Dividing by the scale gives reference units: a 540×1200 screen at k = 0.5 makes the node
    // 1080×2400, which the local scale brings back to screen size.
    n->SetSizeDelta({static_cast<float>(s.width) / k, static_cast<float>(s.height) / k});
    n->SetLocalScale({k, k, 1});
    n->SetLocalRotationZ(0);
}

void Canvas::RunLayout() {
    FitToScreen();
    LayoutRebuilder::ForceRebuildLayoutImmediate(node());
}

namespace {

void CollectRootCanvases(Node* n, std::vector<Canvas*>& out) {
    if (!n->activeSelf() || n->destroyQueued()) return;
    if (auto* c = n->GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        // Stopping here keeps nested canvases out of the list.
        return;
    }
    for (auto& ch : n->children()) CollectRootCanvases(ch.get(), out);
}

}  // namespace

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& r : Runtime::Current().roots()) CollectRootCanvases(r.get(), out);
    // A stable sort keeps scene order between equal sorting orders.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Canvas* Canvas::Of(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine
