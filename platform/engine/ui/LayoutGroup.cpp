/*
 * Gathers the children a layout group places and offers the arithmetic for aligning and
 * positioning them. The horizontal input pass must run first, since it fills the list that
 * rectChildren() hands out. Offsets are measured from the top left edge and turned into anchored
 * positions.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/Node.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list lasts until the next horizontal pass; a child added in between is not in it.
    children_.clear();
    for (auto& ch : node()->children())
        if (ch->activeSelf() && !ch->destroyQueued() && !LayoutUtility::IgnoresLayout(ch.get())) children_.push_back(ch.get());
}

// Reads the enum as a grid of three columns and three rows: MiddleRight is 5, giving 1 across and
// 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
    float withPadding = required + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? node()->size().x : node()->size().y;
    // With width 200, paddings of 10 and content of 100, the surplus is 80, so centred content
    // starts at 50. Content too large makes it negative and moves a centred start back.
    float surplus = available - withPadding;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node* child, int axis, float pos) {
    auto& r = child->rectTransform();
    r.anchorMin = r.anchorMax = {0, 1};
    // The pivot is what gets positioned, and y runs upwards from the top anchor: pos 10, height 40
    // and pivot 0.5 give y -30.
    if (axis == 0) r.anchoredPosition.x = pos + r.sizeDelta.x * r.pivot.x;
    else r.anchoredPosition.y = -pos - r.sizeDelta.y * (1 - r.pivot.y);
}

void LayoutGroup::SetChildAlongAxis(Node* child, int axis, float pos, float size) {
    auto& r = child->rectTransform();
    r.anchorMin = r.anchorMax = {0, 1};
    // The size must be set first, because the position is worked out from it.
    if (axis == 0) r.sizeDelta.x = size;
    else r.sizeDelta.y = size;
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::Fields(engine::Fields& f) {
    if (f.loading()) {
        auto it = f.json().find("padding");
        if (it != f.json().end()) {
            auto& p = *it;
            if (p.is_number()) padding = {p.get<float>(), p.get<float>(), p.get<float>(), p.get<float>()};
            else if (p.is_array()) padding = {p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>(), p.at(3).get<float>()};
            else padding = {p.value("left", 0.f), p.value("right", 0.f), p.value("top", 0.f), p.value("bottom", 0.f)};
        }
    } else {
        f.json()["padding"] = {padding.left, padding.right, padding.top, padding.bottom};
    }
    EnumField(f, "childAlignment", childAlignment, kTextAnchorNames);
}

}  // namespace engine
