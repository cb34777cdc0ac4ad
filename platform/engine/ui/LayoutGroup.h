#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/LayoutInterfaces.h"

namespace engine {

class Node;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
inline constexpr std::array<const char*, 9> kTextAnchorNames{"UpperLeft",  "UpperCenter", "UpperRight",
                                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                             "LowerLeft",  "LowerCenter", "LowerRight"};

// Padding inside a layout group, in reference units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Base of the groups that place their active children (those not ignoring
// layout) inside their rect. Children are anchored at the top left.
class LayoutGroup : public Component, public LayoutProvider, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return total_[0].min; }
    float preferredWidth() const override { return total_[0].preferred; }
    float flexibleWidth() const override { return total_[0].flexible; }
    float minHeight() const override { return total_[1].min; }
    float preferredHeight() const override { return total_[1].preferred; }
    float flexibleHeight() const override { return total_[1].flexible; }
    void Fields(engine::Fields& f) override;

protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    const std::vector<Node*>& rectChildren() const { return children_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) { total_[axis] = {min, preferred, flexible}; }
    const Totals& totals(int axis) const { return total_[axis]; }
    float GetAlignmentOnAxis(int axis) const;
    // Start of content of `requiredSpace` (padding excluded) aligned in the rect.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child at `pos` from the top/left edge, keeping its size.
    static void SetChildAlongAxis(Node* child, int axis, float pos);
    static void SetChildAlongAxis(Node* child, int axis, float pos, float size);

private:
    std::vector<Node*> children_;
    Totals total_[2];
};

}  // namespace engine
