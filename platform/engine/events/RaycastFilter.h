#pragma once
#include "platform/engine/Math.h"

namespace engine {

// A hit-test hook: a component that implements it on a graphic's node or any
// of its parents decides whether a touch at a screen point may hit that
// graphic. Canvas groups and rect masks are filters too.
struct RaycastFilter {
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;
};

}  // namespace engine
