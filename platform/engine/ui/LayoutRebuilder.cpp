/*
 * Walks a node tree to run its layout components, skipping inactive branches. Inputs visits
 * children before their parent so that a group can add up finished sizes; Controllers visits the
 * parent first so that a child lays out inside the rect it was just given. The vertical passes
 * start only after all widths are set.
 */
#include "platform/engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/ui/LayoutInterfaces.h"

namespace engine::LayoutRebuilder {
namespace {

template <class T>
void ForEach(Node* n, const std::function<void(T&)>& fn, bool ownSizeFirst) {
    // The callbacks run on a copied list of references, so one that changes the node's components
    // does not upset the loop; each reference is checked again before use.
    std::vector<Ref<Component>> list;
    for (auto& c : n->components())
        if (dynamic_cast<T*>(c.get()) && c->enabled() && !c->destroyQueued()) list.emplace_back(c.get());
    if constexpr (std::is_same_v<T, LayoutController>) {
        if (ownSizeFirst)
            std::stable_partition(list.begin(), list.end(), [](const Ref<Component>& r) {
                return dynamic_cast<LayoutController*>(r.get())->controlsOwnSize();
            });
    }
    for (auto& r : list)
        if (Component* c = r.get()) fn(*dynamic_cast<T*>(c));
}

void Inputs(Node* n, bool horizontal) {
    if (!n->activeSelf()) return;
    for (auto& ch : n->children()) Inputs(ch.get(), horizontal);
    ForEach<LayoutProvider>(n, [horizontal](LayoutProvider& p) {
        if (horizontal) p.CalculateLayoutInputHorizontal();
        else p.CalculateLayoutInputVertical();
    }, false);
}

void Controllers(Node* n, bool horizontal) {
    if (!n->activeSelf()) return;
    ForEach<LayoutController>(n, [horizontal](LayoutController& c) {
        if (horizontal) c.SetLayoutHorizontal();
        else c.SetLayoutVertical();
    }, true);
    // The count is read again at each step, as a controller may change the children.
    for (size_t i = 0; i < n->childCount(); ++i) Controllers(n->child(i), horizontal);
}

}  // namespace

void ForceRebuildLayoutImmediate(Node* root) {
    if (!root || !root->activeInHierarchy()) return;
    Inputs(root, true);
    Controllers(root, true);
    Inputs(root, false);
    Controllers(root, false);
}

}  // namespace engine::LayoutRebuilder
