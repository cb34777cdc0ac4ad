/*
 * Checks toggles, input fields, scroll views and sliders by driving them with pointer, key and
 * code changes. Tests build a widget from template JSON and step a frame, then mostly attach
 * listeners that record what the widget reports, so a wrong order or an extra report shows up as
 * well as a wrong final state. The scroll tests share one view built in their set-up.
 */
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "tests/platform/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::PointerEvent;
using engine::Vec2;

class WidgetsTest : public UiFixture {
protected:
    // Three toggles centred at -200, 0 and 200, each 150 wide, so there is a gap between them and
    // a tap hits one at most. The group is given as "..", the parent node, and t0 alone starts
    // switched on.
    engine::Node* Toggles() {
        nlohmann::json kids = nlohmann::json::array();
        for (int i = 0; i < 3; ++i)
            kids.push_back({{"name", "t" + std::to_string(i)},
                            {"rect", {{"pos", {i * 200 - 200, 0}}, {"size", {150, 150}}}},
                            {"components", {{{"type", "Image"}}, {{"type", "Toggle"}, {"group", ".."}, {"isOn", i == 0}}}}});
        return Build({{"name", "G"}, {"rect", {{"stretch", true}}}, {"components", {{{"type", "ToggleGroup"}}}}, {"children", kids}});
    }
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndReportsChangesFromCodeAndTaps) {
    engine::Node* g = Toggles();
    Step();
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        std::string n = "t" + std::to_string(i);
        // Attached after the first frame, so the list holds just the changes made below.
        g->Find(n)->GetComponent<engine::Toggle>()->onValueChanged.AddListener(
            [&changes, n](bool on) { changes.push_back(n + (on ? "+" : "-")); });
    }
    g->Find("t2")->GetComponent<engine::Toggle>()->SetIsOn(true);
    // The toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(changes, (std::vector<std::string>{"t0-", "t2+"}));
    changes.clear();
    g->Find("t2")->GetComponent<engine::Toggle>()->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(g->Find("t2")->GetComponent<engine::Toggle>()->isOn());
    // 540 - 200 is the centre of t0, so the tap goes through the same group rule as the change
    // from code.
    Tap({540 - 200, 960});
    EXPECT_EQ(changes, (std::vector<std::string>{"t2-", "t0+"}));
    EXPECT_EQ(g->GetComponent<engine::ToggleGroup>()->ActiveToggles().size(), 1u);
}

TEST_F(WidgetsTest, InputFieldTakesFocusTypesWithinItsLimitAndEndsOnReturn) {
    // Both child texts are no raycast targets, so a tap in the middle lands on the field's own
    // Image.
    engine::Node* f = Build({{"name", "Field"},
                             {"rect", {{"size", {600, 100}}}},
                             {"components", {{{"type", "Image"}}, {{"type", "InputField"}, {"characterLimit", 4}, {"textComponent", "Text"}, {"placeholder", "Hint"}}}},
                             {"children", {{{"name", "Text"}, {"rect", {{"stretch", true}}}, {"components", {{{"type", "Text"}, {"raycastTarget", false}}}}},
                                           {{"name", "Hint"}, {"rect", {{"stretch", true}}}, {"components", {{{"type", "Text"}, {"text", "name"}, {"raycastTarget", false}}}}}}}});
    Step();
    auto* field = f->GetComponent<engine::InputField>();
    std::vector<std::string> values, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { values.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    EXPECT_TRUE(f->Find("Hint")->activeSelf());
    Tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    // The limit counts characters, not bytes: "ab你好" is eight bytes in UTF-8 but four characters,
    // and the x is dropped.
    rt().input().QueueText("ab你好x");  // five characters, four fit
    Step();
    EXPECT_EQ(field->text(), "ab你好");
    // Removes a whole character, here one of three bytes.
    rt().input().QueueKeyDown(8);  // backspace
    Step();
    EXPECT_EQ(field->text(), "ab你");
    rt().input().QueueKeyDown(13);  // return
    Step();
    EXPECT_FALSE(field->isFocused());
    // The queued text is reported as one change, already cut to the limit, and return adds no
    // further change.
    EXPECT_EQ(values, (std::vector<std::string>{"ab你好", "ab你"}));
    EXPECT_EQ(ends, std::vector<std::string>{"ab你"});
    EXPECT_EQ(f->Find("Text")->GetComponent<engine::Text>()->text(), "ab你");
    // The hint stays hidden after focus is lost, because the field still holds text.
    EXPECT_FALSE(f->Find("Hint")->activeSelf());
}

class ScrollTest : public UiFixture {
protected:
    // A 400×400 viewport at the screen centre with 1000 units of content and
    // a button on it.
    void SetUp() override {
        // The content hangs from the viewport's top edge by anchor and pivot, so its y is 0 at the
        // top end and grows as it moves up, to 1000 - 400 = 600 at the bottom end.
        view_ = Build({{"name", "View"},
                       {"rect", {{"size", {400, 400}}}},
                       {"components", {{{"type", "Image"}}, {{"type", "RectMask2D"}}, {{"type", "ScrollRect"}, {"content", "Content"}, {"horizontal", false}, {"inertia", false}}}},
                       {"children", {{{"name", "Content"},
                                      {"rect", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"size", {0, 1000}}}},
                                      {"children", {{{"name", "Btn"}, {"rect", {{"anchor", {0.5, 1}}, {"pos", {0, -200}}, {"size", {300, 200}}}},
                                                     {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}}}}});
        Step();
        content_ = view_->Find("Content");
        view_->Find("Content/Btn")->GetComponent<engine::Button>()->onClick.AddListener([this] { ++clicks_; });
    }
    engine::Node* view_ = nullptr;
    engine::Node* content_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ScrollTest, DragMovesTheContentStopsAtTheEndsAndIsNoClick) {
    Vec2 start{540, 960 + 100};  // on the button
    Pointer(PointerEvent::Kind::Down, start);
    // This first move crosses the drag threshold and becomes the drag's origin, so the next one at
    // 150 moves the content by 150 - 30 = 120.
    Pointer(PointerEvent::Kind::Move, start + Vec2{0, 30});
    Pointer(PointerEvent::Kind::Move, start + Vec2{0, 150});
    // The drag starts once past the threshold, from where the pointer is then.
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 120);
    // Far more than the content can travel, to show that it stops at its end and does not
    // overshoot.
    Pointer(PointerEvent::Kind::Move, start + Vec2{0, 5000});
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 600);  // bottom end: 1000 - 400
    Pointer(PointerEvent::Kind::Up, start + Vec2{0, 5000});
    // The press began on the button, but once it has turned into a drag the release no longer
    // clicks.
    EXPECT_EQ(clicks_, 0);
    // Starts from the bottom end left by the first drag, so the way back covers the full range.
    Pointer(PointerEvent::Kind::Down, start);
    Pointer(PointerEvent::Kind::Move, start + Vec2{0, -30});
    Pointer(PointerEvent::Kind::Move, start + Vec2{0, -5000});
    Pointer(PointerEvent::Kind::Up, start + Vec2{0, -5000});
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0);  // top end
    // The normalised position is 1 at the top end, the opposite direction to the anchored y, which
    // is 0 there.
    EXPECT_FLOAT_EQ(view_->GetComponent<engine::ScrollRect>()->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, WheelScrollsAndTapOnContentStillClicks) {
    // Two notches down move the content 100 units, so 50 each. The ten notches up that follow
    // would give -400 and are held at 0.
    Pointer(PointerEvent::Kind::Wheel, {540, 960}, -2);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 100);
    Pointer(PointerEvent::Kind::Wheel, {540, 960}, 10);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0);
    // Press and release at the same point never start a drag, so the button gets its click
    // although it lies inside a scroll view.
    Tap({540, 960 + 100});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndReportsCodeChanges) {
    engine::Node* s = Build({{"name", "S"},
                             {"rect", {{"size", {1000, 50}}}},
                             {"components", {{{"type", "Image"}}, {{"type", "Slider"}, {"fillRect", "Area/Fill"}, {"maxValue", 10}, {"wholeNumbers", true}}}},
                             {"children", {{{"name", "Area"}, {"rect", {{"stretch", true}}}, {"children", {{{"name", "Fill"}, {"rect", {{"stretch", true}}}}}}}}}});
    Step();
    auto* slider = s->GetComponent<engine::Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider spans x 40 to 1040, so 790 is 0.75 of the way: 7.5 on the scale of 10, which
    // whole numbers turn into 8.
    Pointer(PointerEvent::Kind::Down, {540 + 250, 960});  // three quarters along
    Pointer(PointerEvent::Kind::Up, {540 + 250, 960});
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounded
    slider->SetValue(2);
    // Two entries: the press reports 8, the release at the same spot adds nothing, and the change
    // from code reports 2.
    EXPECT_EQ(values, (std::vector<float>{8, 2}));
    // The fill shows the value through its right anchor, 2 / 10 = 0.2, and is up to date without
    // another frame.
    EXPECT_FLOAT_EQ(s->Find("Area/Fill")->rectTransform().anchorMax.x, 0.2f);
}

TEST_F(WidgetsTest, CloningKeepsWidgetPropertiesAndLinks) {
    engine::Node* g = Toggles();
    // Set on the live component and absent from the template, so the clone has to take these from
    // the node itself.
    g->Find("t1")->GetComponent<engine::Image>()->type = engine::Image::Type::Filled;
    g->Find("t1")->GetComponent<engine::Image>()->SetFillAmount(0.25f);
    engine::Node* copy = engine::Instantiate(g, canvas());
    Step();
    auto* img = copy->Find("t1")->GetComponent<engine::Image>();
    EXPECT_EQ(img->type, engine::Image::Type::Filled);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
    // The link must lead to the copy's own group; a pointer copied as it is would still name the
    // original's.
    EXPECT_EQ(copy->Find("t1")->GetComponent<engine::Toggle>()->group(), copy->GetComponent<engine::ToggleGroup>());
}

}  // namespace
}  // namespace ui_test
