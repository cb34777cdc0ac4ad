#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/events/RaycastFilter.h"

namespace engine {

// Clips the drawing of its children to its rect, and touches with it.
class RectMask2D : public Component, public RaycastFilter {
public:
    // Screen-space box of the rect (its corners' bounds when rotated).
    Rect worldClipRect() const;
    bool IsRaycastLocationValid(Vec2 screenPoint) override { return worldClipRect().Contains(screenPoint); }
};

}  // namespace engine
