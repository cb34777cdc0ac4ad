#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/events/RaycastFilter.h"

namespace engine {

class Node;

// Fades, disables and lets touches through a whole subtree at once. Groups
// nest: alphas multiply, and a group that is not interactable or does not
// block raycasts rules its children, until a group that ignores its parents.
class CanvasGroup : public Component, public RaycastFilter {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vec2) override { return blocksRaycasts; }
    void Fields(engine::Fields& f) override;

    // Product of the alphas of the enabled groups from `node` up.
    static float InheritedAlpha(const Node* node);
    // False when an enabled group from `node` up is not interactable.
    static bool AllowsInteraction(const Node* node);
};

}  // namespace engine
