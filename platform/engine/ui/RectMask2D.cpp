/*
 * Computes the upright box around a node's world corners, used for the touch test.
 */
#include "platform/engine/ui/RectMask2D.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"

namespace engine {

QUEN_REGISTER_COMPONENT(RectMask2D, "RectMask2D");

Rect RectMask2D::worldClipRect() const {
    auto c = node()->GetWorldCorners();
    // Starts from a real corner, since starting from zero would stretch the box to the origin.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
