/*
 * Answers size questions about a node by weighing up its enabled layout providers. The size
 * getters go through Property, which picks one value by priority, and differ only in what they ask
 * each provider.
 */
#include "platform/engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "platform/engine/Node.h"
#include "platform/engine/ui/LayoutInterfaces.h"

namespace engine::LayoutUtility {
namespace {

// A negative value is skipped before priority counts, so a high-priority provider without an
// opinion hides nobody. With 64 at priority 0 and 30 at priority 1 the result is 30; at equal
// priority it is 64. With no opinions it stays 0.
float Property(const Node* node, const std::function<float(const LayoutProvider&)>& get) {
    float best = 0;
    int bestPriority = -1 << 30;
    bool any = false;
    for (auto& c : node->components()) {
        auto* p = dynamic_cast<const LayoutProvider*>(c.get());
        if (!p || !c->enabled() || c->destroyQueued()) continue;
        float v = get(*p);
        if (v < 0) continue;
        int prio = p->layoutPriority();
        if (!any || prio > bestPriority) {
            best = v;
            bestPriority = prio;
            any = true;
        } else if (prio == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float GetMinSize(const Node* n, int axis) {
    return axis == 0 ? Property(n, [](const LayoutProvider& p) { return p.minWidth(); })
                     : Property(n, [](const LayoutProvider& p) { return p.minHeight(); });
}

float GetPreferredSize(const Node* n, int axis) {
    float pref = axis == 0 ? Property(n, [](const LayoutProvider& p) { return std::max(p.minWidth(), p.preferredWidth()); })
                           : Property(n, [](const LayoutProvider& p) { return std::max(p.minHeight(), p.preferredHeight()); });
    // Minimum and preferred size may come from different components. If one gives a minimum of 80
    // at priority 0 and another prefers 30 at priority 1, Property returns 30 and this raises it
    // to 80.
    return std::max(pref, GetMinSize(n, axis));
}

float GetFlexibleSize(const Node* n, int axis) {
    return axis == 0 ? Property(n, [](const LayoutProvider& p) { return p.flexibleWidth(); })
                     : Property(n, [](const LayoutProvider& p) { return p.flexibleHeight(); });
}

bool IgnoresLayout(const Node* node) {
    for (auto& c : node->components())
        if (auto* i = dynamic_cast<const LayoutIgnorer*>(c.get()); i && c->enabled() && i->ignoreLayout()) return true;
    return false;
}

}  // namespace engine::LayoutUtility
