#pragma once
#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

// Places its children in cells of `cellSize`, filling rows (or columns) from
// `startCorner`; the column or row count is fixed by `constraint` or follows
// the group's width/height.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    void Fields(engine::Fields& f) override;
};

}  // namespace engine
