/*
 * Scrolls a content node by setting its anchored position. Dragging, the wheel and the glide in
 * LateUpdate work alike: they propose a position, ask CalculateOffset for the correction, and pass
 * the sum to SetContentAnchoredPosition, which tells the listeners. Bounds are measured in the
 * viewport's local space. During a drag LateUpdate samples the velocity that carries the content
 * on after release.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace engine {

QUEN_REGISTER_COMPONENT(ScrollRect, "ScrollRect");

namespace {
constexpr float kWheelStep = 50;
}

Node* ScrollRect::content() { return content_.Get(node()); }

Node* ScrollRect::viewport() {
    Node* v = viewport_.Get(node());
    return v ? v : node();
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
    Rect r = viewport()->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() {
    Node* c = content();
    if (!c) return {};
    Node* v = viewport();
    // The corners go through world space, so scaled or rotated content yields the box it covers as
    // seen from the viewport.
    auto corners = c->GetWorldCorners();
    Bounds b{v->InverseTransformPoint(corners[0]), v->InverseTransformPoint(corners[0])};
    for (auto& w : corners) {
        Vec2 p = v->InverseTransformPoint(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted || !content()) return offset;
    Bounds view = ViewBounds();
    Bounds cb = ContentBounds();
    Vec2 pivot = content()->rectTransform().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        bool enabled = axis == 0 ? horizontal : vertical;
        if (!enabled) continue;
        float vmin = axis == 0 ? view.min.x : view.min.y, vmax = axis == 0 ? view.max.x : view.max.y;
        // The ends are tested where the content would be after moving by `delta`, so callers can
        // correct a move before making it.
        float cmin = (axis == 0 ? cb.min.x : cb.min.y) + (axis == 0 ? delta.x : delta.y);
        float cmax = (axis == 0 ? cb.max.x : cb.max.y) + (axis == 0 ? delta.x : delta.y);
        // Content smaller than the view sits where its pivot puts it.
        float diff = (vmax - vmin) - (cmax - cmin);
        if (diff > 0) {
            // Widens the box to the view's size, sharing the spare room out by the pivot. With a
            // view of 100, content of 60 and a pivot of 1, all 40 go below the minimum, so the
            // content's maximum edge lines up with the view's.
            float p = axis == 0 ? pivot.x : pivot.y;
            cmin -= diff * p;
            cmax += diff * (1 - p);
        }
        float o = 0;
        // With a view from 0 to 100 and content from 20 to 220, the gap at the low end gives o =
        // -20.
        if (cmin > vmin) o = vmin - cmin;
        else if (cmax < vmax) o = vmax - cmax;
        (axis == 0 ? offset.x : offset.y) = o;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    Node* c = content();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    // A disabled axis keeps its current value whatever the caller asked for. If nothing changes
    // after that, no event is raised.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    // The pointer and content positions are kept as the fixed origin that OnDrag measures from.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, pointerStartLocal_);
    contentStartPosition_ = content()->anchoredPosition();
    prevPosition_ = contentStartPosition_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content()) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, local)) return;
    // Measured from the start of the drag, not from the last event, so corrections at an end do
    // not add up and the content meets the pointer again when it comes back.
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position + offset);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    // The wheel moves along the one scrolling axis; vertical wins when both.
    Vec2 delta{0, -e.scrollDelta * kWheelStep * scrollSensitivity};
    if (horizontal && !vertical) delta = {e.scrollDelta * kWheelStep * scrollSensitivity, 0};
    Vec2 position = content()->anchoredPosition() + delta;
    Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position + offset);
    // A wheel step ends a glide, which would otherwise go on moving the content.
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    Node* c = content();
    if (!c) return;
    float dt = Time::Get().unscaledDeltaTime;
    Vec2 pos = c->anchoredPosition();
    if (dragging_) {
        if (inertia && dt > 0) {
            Vec2 v = (pos - prevPosition_) / dt;
            // Blends towards the latest speed by dt * 10, at most 1: a frame of 0.02 s goes a
            // fifth of the way. Holding the pointer still before release therefore lets the
            // velocity die down.
            velocity_ = velocity_ + (v - velocity_) * std::min(1.f, dt * 10);
        }
        prevPosition_ = pos;
        return;
    }
    if (!inertia || (velocity_.x == 0 && velocity_.y == 0) || dt <= 0) {
        // Even without a glide the content is brought back inside its ends, for instance after its
        // size or the viewport's has changed.
        Vec2 offset = CalculateOffset({0, 0});
        if (offset.x != 0 || offset.y != 0) SetContentAnchoredPosition(pos + offset);
        return;
    }
    // decelerationRate is the share of speed left after one second, independent of frame rate: at
    // 0.135, a speed of 1000 falls to about 367 after half a second and 135 after a whole one.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // The decay alone would creep on for a long time, so speeds under 1 unit per second become
    // zero.
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    Vec2 next = pos + velocity_ * dt;
    Vec2 offset = CalculateOffset(next - pos);
    // A correction means this axis hit an end, so it stops while the other may glide on.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
    SetContentAnchoredPosition(next + offset);
    prevPosition_ = c->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() {
    Bounds view = ViewBounds(), cb = ContentBounds();
    Vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float vmin = axis == 0 ? view.min.x : view.min.y, vsize = axis == 0 ? view.max.x - vmin : view.max.y - vmin;
        float cmin = axis == 0 ? cb.min.x : cb.min.y, csize = axis == 0 ? cb.max.x - cmin : cb.max.y - cmin;
        float range = csize - vsize;
        // With a view from 0 to 100 and content from -50 to 150, the range is 100 and the value
        // 0.5. Content that fits leaves no range to divide by and reads 1 or 0.
        float v = range <= 0 ? (vmin > cmin ? 1.f : 0.f) : (vmin - cmin) / range;
        (axis == 0 ? out.x : out.y) = v;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Node* c = content();
    if (!c) return;
    Bounds view = ViewBounds(), cb = ContentBounds();
    Vec2 pos = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float vmin = axis == 0 ? view.min.x : view.min.y, vsize = axis == 0 ? view.max.x - vmin : view.max.y - vmin;
        float cmin = axis == 0 ? cb.min.x : cb.min.y, csize = axis == 0 ? cb.max.x - cmin : cb.max.y - cmin;
        float range = csize - vsize;
        if (range <= 0) continue;
        // The inverse of normalizedPosition: 0 lines up the minimum edges and 1 the maximum ones.
        // In the example there, p = 1 wants the content's minimum at -100, a move of -50.
        float want = vmin - (axis == 0 ? p.x : p.y) * range;
        (axis == 0 ? pos.x : pos.y) += want - cmin;
    }
    SetContentAnchoredPosition(pos);
    velocity_ = {0, 0};
}

void ScrollRect::Fields(engine::Fields& f) {
    content_.Field(f, "content", node());
    viewport_.Field(f, "viewport", node());
    f("horizontal", horizontal);
    f("vertical", vertical);
    EnumField(f, "movementType", movementType, std::array{"Unrestricted", "Elastic", "Clamped"});
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
