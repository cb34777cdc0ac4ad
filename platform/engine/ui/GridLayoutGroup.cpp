/*
 * Arranges children in equal cells, in passes that build on each other. The horizontal pass
 * gathers the children and reports a width, the vertical pass derives the row count and height,
 * and SetLayoutVertical places the children on both axes. The order matters because a flexible
 * grid reads the node's current width to count its columns.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/EnumField.h"

namespace engine {

QUEN_REGISTER_COMPONENT(GridLayoutGroup, "GridLayoutGroup");

namespace {

// Rounds up, so 7 children in columns of 3 need 3 rows. A divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

int CellsThatFit(float size, float pad, float cell, float space) {
    if (cell + space <= 0) return INT_MAX;
    // The last cell needs no gap after it, so one spacing is added to the size: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small margin stops float rounding from
    // losing a cell that just fits, and one cell is the minimum.
    return std::max(1, static_cast<int>(std::floor((size - pad + space + 0.001f) / (cell + space))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minCols = prefCols = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minCols = prefCols = CeilDiv(n, constraintCount);
    } else {
        // A flexible grid prefers a roughly square shape: 10 children ask for 4 columns.
        prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    auto width = [&](int cols) { return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x; };
    SetLayoutInputForAxis(width(minCols), width(prefCols), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int rows;
    if (constraint == Constraint::FixedColumnCount) rows = CeilDiv(n, constraintCount);
    else if (constraint == Constraint::FixedRowCount) rows = constraintCount;
    else rows = CeilDiv(n, CellsThatFit(node()->size().x, padding.horizontal(), cellSize.x, spacing.x));
    float h = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& kids = rectChildren();
    int n = static_cast<int>(kids.size());
    // Without this return, the clamps below would get an upper bound of 0 under a lower bound of
    // 1, which std::clamp does not allow.
    if (n == 0) return;
    Vec2 size = node()->size();
    int countX, countY;
    if (constraint == Constraint::FixedColumnCount) {
        countX = std::max(1, constraintCount);
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = std::max(1, constraintCount);
        countX = CeilDiv(n, countY);
    } else {
        countX = CellsThatFit(size.x, padding.horizontal(), cellSize.x, spacing.x);
        countY = CellsThatFit(size.y, padding.vertical(), cellSize.y, spacing.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = countX;
        // Counts the cells really used, so that alignment ignores empty columns and rows. Two
        // children with 4 fixed columns occupy a 2×1 block.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMainAxis));
    }
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int py = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used block: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(kids[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(kids[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

void GridLayoutGroup::Fields(engine::Fields& f) {
    LayoutGroup::Fields(f);
    f("cellSize", cellSize);
    f("spacing", spacing);
    EnumField(f, "startCorner", startCorner, std::array{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    EnumField(f, "startAxis", startAxis, std::array{"Horizontal", "Vertical"});
    EnumField(f, "constraint", constraint, std::array{"Flexible", "FixedColumnCount", "FixedRowCount"});
    f("constraintCount", constraintCount);
}

}  // namespace engine
