#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Node.h"
#include "platform/engine/events/EventHandlers.h"

namespace engine {

// Sending one event to the handlers on a node, or up its hierarchy.
namespace ExecuteEvents {

template <class H>
bool CanHandle(const Node* node) {
    if (!node || !node->activeInHierarchy()) return false;
    for (auto& c : node->components())
        if (dynamic_cast<H*>(c.get()) && c->enabled() && !c->destroyQueued()) return true;
    return false;
}

// Calls `fn` on every enabled handler of the node; true when there was one.
template <class H>
bool Execute(Node* node, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
    if (!node || !node->activeInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (auto& c : node->components())
        if (dynamic_cast<H*>(c.get()) && c->enabled() && !c->destroyQueued()) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        H* h = dynamic_cast<H*>(c);
        Guarded(c->typeName() + " event handler on " + node->Path(), [&] { (h->*fn)(data); });
    }
    return !handlers.empty();
}

// Nullable: the first node from `start` upwards that handles H.
template <class H>
Node* GetEventHandler(Node* start) {
    for (Node* n = start; n; n = n->parent())
        if (CanHandle<H>(n)) return n;
    return nullptr;
}

// Sends to the first handler up the hierarchy. Nullable: the node that took it.
template <class H>
Node* ExecuteHierarchy(Node* start, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
    Node* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, data, fn);
    return target;
}

}  // namespace ExecuteEvents
}  // namespace engine
