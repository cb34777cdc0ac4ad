/*
 * Converts points between screen, world and node space. World and screen share x and y, so a local
 * point needs only the inverse of the node's matrix, and reference units only a scale.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/ui/Canvas.h"

namespace engine::RectTransformUtility {

Vec2 WorldToScreenPoint(Vec3 world) { return {world.x, world.y}; }
Vec3 ScreenToWorldPoint(Vec2 screen) { return {screen.x, screen.y, 0}; }

bool ScreenPointToLocalPointInRectangle(const Node* rect, Vec2 screen, Vec2& local) {
    Affine m = rect->worldMatrix();
    // A determinant this near zero, as for a node scaled to 0, has no usable inverse; `local` is
    // then left untouched.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

bool ScreenPointToWorldPointInRectangle(const Node*, Vec2 screen, Vec3& world) {
    world = ScreenToWorldPoint(screen);
    return true;
}

bool RectangleContainsScreenPoint(const Node* rect, Vec2 screen) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect->rect().Contains(local);
}

namespace {
float ScaleOf(const Node* node) {
    Canvas* c = Canvas::Of(node);
    float k = c ? c->scaleFactor() : 1.f;
    // No canvas or a scale that is not positive counts as 1, so ScreenToReference does not divide
    // by zero.
    return k > 0 ? k : 1.f;
}
}  // namespace

Vec2 ScreenToReference(const Node* node, Vec2 pixels) { return pixels / ScaleOf(node); }
Vec2 ReferenceToScreen(const Node* node, Vec2 units) { return units * ScaleOf(node); }

}  // namespace engine::RectTransformUtility
