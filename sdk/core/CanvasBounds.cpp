#include "sdk/core/CanvasBounds.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/ui/Canvas.h"

namespace Kp {

engine::Canvas* CanvasBounds::FindRootCanvas(const engine::Node* rect) {
    for (const engine::Node* n = rect; n; n = n->parent())
        if (auto* canvas = n->GetComponent<engine::Canvas>()) return canvas->rootCanvas();
    return nullptr;
}

std::optional<CanvasBounds> CanvasBounds::Measure(const engine::Node* rect) {
    engine::Canvas* root = FindRootCanvas(rect);
    if (!root) return std::nullopt;
    CanvasBounds out;
    out.rect = rect->rect();
    // The root canvas's corners seen from the rectangle.
    const auto corners = root->node()->GetWorldCorners();
    engine::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& c : corners) {
        const engine::Vec2 p = rect->InverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out.canvas = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return out;
}

}  // namespace Kp
