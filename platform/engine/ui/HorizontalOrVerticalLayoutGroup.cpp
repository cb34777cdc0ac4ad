/*
 * Lays children out in a line for both the row and the column group, with `isVertical` choosing
 * the direction. CalcAlongAxis adds up what the children need on an axis and stores the totals;
 * SetChildrenAlongAxis reads them back to share out the real size, so it must run after the
 * calculation for that axis. Both take child sizes from GetChildSizes, which keeps measuring and
 * placing consistent.
 */
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Fields(engine::Fields& f) {
    LayoutGroup::Fields(f);
    f("spacing", spacing);
    f("childForceExpandWidth", childForceExpandWidth);
    f("childForceExpandHeight", childForceExpandHeight);
    f("childControlWidth", childControlWidth);
    f("childControlHeight", childControlHeight);
    f("reverseArrangement", reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(Node* child, int axis, bool control, bool expand, float& min,
                                                    float& pref, float& flex) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so the group reserves exactly that space unless expansion adds to it.
    if (!control) {
        min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flex = std::max(flex, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True for the axis across the line: the width of a column or the height of a row. There the
    // largest child decides, while along the line sizes add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& kids = rectChildren();
    for (Node* child : kids) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        if (alongOtherAxis) {
            totalMin = std::max(min + pad, totalMin);
            totalPref = std::max(pref + pad, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // Each child added a spacing after itself, so the last one is taken off: children of 100 and
    // 50 with spacing 10 need 160. An empty group has none to remove.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = axis == 0 ? node()->size().x : node()->size().y;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    // Copied because reversing must not change the group's own child list.
    std::vector<Node*> kids = rectChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (Node* child : kids) {
            float min, pref, flex;
            GetChildSizes(child, axis, control, expand, min, pref, flex);
            // A flexible child may fill the inner size, others stop at their preferred size. With
            // 200 inside, a minimum of 50 and a preferred size of 120, the child gets 200 or 120.
            float required = std::clamp(inner, min, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    const Totals& t = totals(axis);
    float surplus = size - t.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the children are aligned as one block; the padding is
        // taken off because GetStartOffset is given the content size alone.
        if (t.flexible == 0) pos = GetStartOffset(axis, t.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else flexMultiplier = surplus / t.flexible;
    }
    // Between the two totals, children grow together from minimum to preferred: 150 between 100
    // and 200 gives 0.5. Below the minimum the result stays 0, so children keep their minimum and
    // may overflow. The comparison avoids dividing by zero.
    float minMaxLerp = t.min != t.preferred ? Clamp01((size - t.min) / (t.preferred - t.min)) : 0;
    for (Node* child : kids) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        float childSize = Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            // The child keeps its own size and is shifted within its slot: 60 in a slot of 100 at
            // alignment 0.5 moves by 20.
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing;
    }
}

}  // namespace engine
