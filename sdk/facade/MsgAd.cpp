/*
 * Turns the slot's path strings into nodes, looked up from the component's own node on each call,
 * so a changed path or hierarchy shows in the next result.
 */
#include "sdk/facade/MsgAd.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"

QUEN_REGISTER_COMPONENT(MsgAd, "MsgAd");

namespace {
engine::Node* Resolve(engine::Node* from, const std::string& path) {
    // An empty path and "." both mean the starting node itself.
    if (path.empty() || path == ".") return from;
    return from->Find(path);
}
}  // namespace

void MsgAd::Fields(engine::Fields& f) {
    f("msgAdShowRT", msgAdShowRT);
    f("msgAdClickRTS", msgAdClickRTS);
}

engine::Node* MsgAd::ShowRect() const { return Resolve(node(), msgAdShowRT); }

std::vector<engine::Node*> MsgAd::ClickRects() const {
    std::vector<engine::Node*> out;
    // Paths that find nothing are dropped, so the result can be shorter than msgAdClickRTS and its
    // indexes need not match.
    for (const auto& path : msgAdClickRTS)
        if (auto* n = Resolve(node(), path)) out.push_back(n);
    return out;
}
