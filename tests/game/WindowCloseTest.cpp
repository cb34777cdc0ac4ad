// Every window that closes through the toolbox's window close plays its close
// clips from the shipped templates: the frame holds for the first timer, then
// shrinks, the dimming backdrop fades with it where the window asks, and the
// window is gone once the second timer ends.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "game/meta/FunctionNameType.h"
#include "game/meta/RewardType.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "tests/game/dress/GameFixture.h"

namespace {

struct WindowCase {
    const char* panel;
    TZ::PanelParams para;
    const char* button;    // under the window, the control that closes it
    bool backdropFades;    // the window's dimming "Image" fades too
};

std::vector<WindowCase> Cases() {
    return {
        {"HeadPanel", {}, "bg/closeBtn", true},
        {"ChooseHeadPanel", {}, "bg/closeBtn", true},
        {"SetPanel", {}, "bg/closeBtn", true},
        {"FeedBackPanel", {}, "bg/closeBtn", true},
        {"HintPanel", {FunctionNameType::Dress}, "bg/closeBtn", true},
        {"ShopPanel", {}, "bg/Top/closeBtn", false},
        {"InterADPanel", {}, "bg/closeBtn", false},
        {"LuckyWheelPanel", {}, "bg/CloseBtn", false},
        {"RewardPanel", {RewardType::Gold, 100}, "bg/yesBtn", false},
        {"PKNewScenePanel", {5}, "bg/SureBtn", false},
        {"PetInfoPanel", {1}, "bg/SureBtn", false},
        {"DressEndPanel", {std::function<void()>{}}, "bg/Reward/Receive", false},
    };
}

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.panel; }

class WindowCloseTest : public dress_test::GameFixture, public ::testing::WithParamInterface<WindowCase> {};

float ScaleOf(engine::Node* n) { return n->rectTransform().localScale.x; }
float AlphaOf(engine::Node* n) { return n->GetComponent<engine::Image>()->color.a; }

TEST_P(WindowCloseTest, TheFrameHoldsThenShrinksAndTheWindowIsGoneAfterTheSecondTimer) {
    const WindowCase& c = GetParam();
    auto& h = Boot();
    h.advance(0.5);
    TZ::PanelController::Instance().Open(c.panel, c.para);
    h.advance(1.5);  // past every opening tween
    const std::string window = std::string("CanvasRoot/CanvasWindows/") + c.panel;
    engine::Node* bg = h.find(window + "/bg");
    engine::Node* backdrop = h.find(window + "/Image");
    ASSERT_NE(bg, nullptr);
    const float opened = ScaleOf(bg);
    ASSERT_GT(opened, 0.5f);
    if (c.backdropFades) {
        ASSERT_NE(backdrop, nullptr);
        ASSERT_NEAR(AlphaOf(backdrop), 0.6f, 0.01f);
    }

    h.tap(window + "/" + c.button);
    h.advance(0.1);
    EXPECT_FLOAT_EQ(ScaleOf(bg), opened) << "the frame moves before the first timer ends";

    h.advance(0.12);
    EXPECT_LT(ScaleOf(bg), 0.9f * opened) << "the frame does not shrink";
    if (c.backdropFades) {
        EXPECT_LT(AlphaOf(backdrop), 0.5f) << "the backdrop does not fade";
    }
    EXPECT_NE(TZ::PanelController::Instance().Find(c.panel), nullptr) << "gone before its close played";

    h.advance(0.1);
    EXPECT_EQ(TZ::PanelController::Instance().Find(c.panel), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ShippedWindows, WindowCloseTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.panel); });

}  // namespace
