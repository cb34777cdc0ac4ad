/*
 * Checks the sizes and positions that layout groups, size fitters and layout elements give their
 * children and themselves. Each test builds a small tree from template JSON, lets a frame or a
 * forced rebuild run the layout, and compares the result with sums of padding, spacing and cell or
 * preferred sizes. Some then change a child and step again, to see that the layout follows.
 */
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/LayoutUtility.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Vec2;

// Names the children c0, c1 and so on, so tests can find them by index. They get no position,
// since the group under test is to place them.
nlohmann::json Children(int n, Vec2 size) {
    nlohmann::json kids = nlohmann::json::array();
    for (int i = 0; i < n; ++i) kids.push_back({{"name", "c" + std::to_string(i)}, {"rect", {{"size", {size.x, size.y}}}}});
    return kids;
}

// Top-left corner of a child relative to the top-left of its parent.
Vec2 TopLeft(engine::Node* child) {
    // Corner 1 is the top left. World y grows upwards, so the y difference is taken the other way
    // round and a child below its parent's top edge gets a positive value.
    auto pc = child->parent()->GetWorldCorners();
    auto cc = child->GetWorldCorners();
    return {cc[1].x - pc[1].x, pc[1].y - cc[1].y};
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, GridPlacesCellsInRowsFromTheTopLeft) {
    // Columns repeat every 100 + 10 units from the left padding of 5, giving 5, 115 and 225. Rows
    // repeat every 80 + 20 from the top padding of 7, giving 7 and 107. With three columns, c3
    // starts the second row.
    engine::Node* g = Build({{"name", "Grid"},
                             {"rect", {{"size", {500, 500}}}},
                             {"components", {{{"type", "GridLayoutGroup"}, {"cellSize", {100, 80}}, {"spacing", {10, 20}},
                                              {"padding", {5, 0, 7, 0}}, {"constraint", "FixedColumnCount"}, {"constraintCount", 3}}}},
                             {"children", Children(5, {1, 1})}});
    Step();
    struct Want {
        const char* name;
        Vec2 topLeft;
    };
    for (Want w : {Want{"c0", {5, 7}}, Want{"c1", {115, 7}}, Want{"c2", {225, 7}}, Want{"c3", {5, 107}}, Want{"c4", {115, 107}}}) {
        Vec2 p = TopLeft(g->Find(w.name));
        EXPECT_NEAR(p.x, w.topLeft.x, 1e-3) << w.name;
        EXPECT_NEAR(p.y, w.topLeft.y, 1e-3) << w.name;
        // The children were built 1×1, so this size can only have come from the grid.
        EXPECT_EQ(g->Find(w.name)->size(), Vec2(100, 80)) << w.name;
    }
    // Five cells in three columns need two rows, with one gap between them: 7 + 160 + 20 = 187.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(g), 7 + 80 * 2 + 20);
}

TEST_F(LayoutTest, VerticalGroupStacksWithSpacingAndSkipsIgnoredAndInactiveChildren) {
    engine::Node* v = Build({{"name", "V"},
                             {"rect", {{"size", {300, 1000}}}},
                             {"components", {{{"type", "VerticalLayoutGroup"}, {"spacing", 10}, {"padding", {0, 0, 20, 0}}, {"childAlignment", "UpperCenter"}}}},
                             {"children", Children(4, {100, 50})}});
    v->Find("c1")->SetActive(false);
    // The child stays active but is left out of the layout, so it takes neither height nor
    // spacing. Together with the inactive c1 this puts c3 directly after c0, at 20 + 50 + 10 = 80.
    v->Find("c2")->AddComponent<engine::LayoutElement>()->ignore = true;
    Step();
    EXPECT_NEAR(TopLeft(v->Find("c0")).y, 20, 1e-3);
    EXPECT_NEAR(TopLeft(v->Find("c0")).x, 100, 1e-3);  // centred in 300
    EXPECT_NEAR(TopLeft(v->Find("c3")).y, 80, 1e-3);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheContentWithItsChildren) {
    engine::Node* v = Build({{"name", "Content"},
                             {"rect", {{"size", {300, 10}}}},
                             {"components", {{{"type", "VerticalLayoutGroup"}, {"spacing", 10}, {"childControlHeight", true}},
                                             {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}}},
                             {"children", Children(3, {100, 50})}});
    // As the group controls child heights, the preferred 60 counts and not the 50 from the
    // template.
    for (int i = 0; i < 3; ++i) v->Find("c" + std::to_string(i))->AddComponent<engine::LayoutElement>()->preferredH = 60;
    // Sizes the content at once, without a frame; the later changes are left for Step to pick up.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(v);
    EXPECT_FLOAT_EQ(v->size().y, 3 * 60 + 2 * 10);
    engine::Node::Create("c3", v)->AddComponent<engine::LayoutElement>()->preferredH = 60;
    Step();
    EXPECT_FLOAT_EQ(v->size().y, 4 * 60 + 3 * 10);
    // A disabled layout element gives no size.
    v->Find("c3")->GetComponent<engine::LayoutElement>()->SetEnabled(false);
    Step();
    // c3 now adds no height, but it is still an active child and keeps its gap: 180 + 30 = 210.
    EXPECT_FLOAT_EQ(v->size().y, 3 * 60 + 3 * 10);
}

TEST_F(LayoutTest, TextPreferredWidthIsItsLongestLineAndFitsAHorizontalGroup) {
    engine::Node* row = Build({{"name", "Row"},
                               {"rect", {{"size", {10, 100}}}},
                               {"components", {{{"type", "HorizontalLayoutGroup"}, {"childControlWidth", true}, {"spacing", 5}},
                                               {{"type", "ContentSizeFitter"}, {"horizontalFit", "PreferredSize"}}}},
                               {"children", {{{"name", "a"}, {"components", {{{"type", "Text"}, {"text", "Hello"}, {"fontSize", 40}}}}},
                                             {{"name", "b"}, {"components", {{{"type", "Text"}, {"text", "你好\n你好你好"}, {"fontSize", 40}}}}}}}});
    Step();
    // Text widths depend on the font, so the row is compared with what the labels report and not
    // with fixed numbers. The row starts 10 wide, so it has to grow to reach their sum plus the
    // spacing.
    float a = row->Find("a")->GetComponent<engine::Text>()->preferredWidth();
    float b = row->Find("b")->GetComponent<engine::Text>()->preferredWidth();
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_EQ(row->Find("b")->GetComponent<engine::Text>()->layout().lines.size(), 2u);
    EXPECT_FLOAT_EQ(row->size().x, a + b + 5);
    EXPECT_FLOAT_EQ(row->Find("b")->size().x, b);
}

}  // namespace
}  // namespace ui_test
