#pragma once
#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

// Shared placement of the horizontal and vertical groups: children one after
// the other with `spacing`, along the group's axis; sized to their preferred
// and flexible sizes when the group controls their size, else kept as they are.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    void Fields(engine::Fields& f) override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(Node* child, int axis, bool control, bool expand, float& min, float& pref, float& flex) const;
};

}  // namespace engine
