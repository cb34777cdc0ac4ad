#pragma once
#include <optional>

#include "platform/engine/Math.h"

namespace engine {
class Canvas;
class Node;
}

namespace Kp {

// A UI rectangle and the whole of its root canvas, both in the
// rectangle's own space: what the host needs to place a native view.
struct CanvasBounds {
    engine::Rect rect;    // the rectangle's bounds (its own rect)
    engine::Rect canvas;  // the root canvas's bounds

    // The root canvas of the first canvas at or above `rect`. Nullable:
    // null when there is none.
    static engine::Canvas* FindRootCanvas(const engine::Node* rect);
    // Nullopt when the rectangle is not under a canvas.
    static std::optional<CanvasBounds> Measure(const engine::Node* rect);
};

}  // namespace Kp
