/*
 * Combines the groups found while walking from a node to its root, for fading and for interaction.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"

namespace engine {

QUEN_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup");

void CanvasGroup::Fields(engine::Fields& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
}

float CanvasGroup::InheritedAlpha(const Node* node) {
    float a = 1;
    for (const Node* n = node; n; n = n->parent())
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Multiplied before the ignoreParentGroups test, so a group that cuts off its parents
            // still applies its own alpha. Two nested groups at 0.5 give 0.25.
            a *= g->alpha;
            if (g->ignoreParentGroups) return a;
        }
    return a;
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            // Reached only by an interactable group, whose parents then have no say.
            if (g->ignoreParentGroups) return true;
        }
    return true;
}

}  // namespace engine
