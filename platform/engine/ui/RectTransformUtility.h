#pragma once
#include "platform/engine/Math.h"

namespace engine {

class Node;

// Conversions between world, screen and rect-local points. Canvases draw as
// screen overlays, so the canvas camera maps world to screen one to one;
// reference units are world units divided by the canvas scale factor.
namespace RectTransformUtility {
Vec2 WorldToScreenPoint(Vec3 world);
Vec3 ScreenToWorldPoint(Vec2 screen);
// The screen point in `rect`'s local space (pivot at the origin). False when
// the rect's transform cannot be inverted.
bool ScreenPointToLocalPointInRectangle(const Node* rect, Vec2 screen, Vec2& local);
bool ScreenPointToWorldPointInRectangle(const Node* rect, Vec2 screen, Vec3& world);
bool RectangleContainsScreenPoint(const Node* rect, Vec2 screen);
// Screen pixels of the canvas holding `node` to its reference units and back.
Vec2 ScreenToReference(const Node* node, Vec2 pixels);
Vec2 ReferenceToScreen(const Node* node, Vec2 units);
}  // namespace RectTransformUtility

}  // namespace engine
