#pragma once
#include "platform/engine/Math.h"

namespace engine {

// Layout values of a node, in the parent's space. Position of the pivot is
// anchoredPosition away from the anchor reference point; size is the anchor
// span of the parent rect plus sizeDelta.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;  // degrees, any value (no wrapping)
};

}  // namespace engine
