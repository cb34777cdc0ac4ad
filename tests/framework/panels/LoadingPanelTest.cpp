/*
 * Opens the loading panel on a fake clock and checks its contents at once, then its animation at
 * chosen times. The constructor installs a language lookup that makes the tip predictable, and the
 * destructor removes it again so that it does not reach later tests.
 */
#include "framework/panels/LoadingPanel.h"

#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "framework/utils/Tools.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/framework/panels/PanelFixture.h"

namespace panels_test {
namespace {

class LoadingPanelTest : public PanelFixture {
protected:
    LoadingPanelTest() {
        // Has to be set before Open, because the tip is already on the panel when Open returns. Id
        // 10088 becomes "tip 10088".
        TZ::Tools::Instance().SetLanguageLookup([](int id) { return std::optional<std::string>("tip " + std::to_string(id)); });
        controller().Open<TZ::LoadingPanel>();
        panel = static_cast<TZ::LoadingPanel*>(Registered("TZ.LoadingPanel"));
    }
    ~LoadingPanelTest() override { TZ::Tools::Instance().SetLanguageLookup(nullptr); }
    TZ::LoadingPanel* panel = nullptr;
};

TEST_F(LoadingPanelTest, FindsItsChildrenAndShowsATip) {
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->text && panel->image && panel->spr);
    EXPECT_EQ(panel->panelOrder, TZ::PanelOrder::CanvasTips);
    const std::string tip = panel->text->text();
    ASSERT_EQ(tip.rfind("tip 100", 0), 0u) << tip;
    // Dropping the four characters of "tip " leaves the id. The prefix assertion above stops the
    // test first, as stoi throws on text without a number.
    const int id = std::stoi(tip.substr(4));
    EXPECT_GE(id, 10086);
    EXPECT_LE(id, 10090);
}

TEST_F(LoadingPanelTest, BackgroundSlidesInAndOutWhileThePictureAndTipFade) {
    ASSERT_NE(panel, nullptr);
    engine::Node* bg = panel->image->node();
    engine::Node* spr = panel->spr->node();
    // Two frames of margin keep the checks off the exact end of the move.
    AdvanceTo(1.0 + 2 * kDt);
    EXPECT_NEAR(bg->localPosition().x, 0, 1);
    EXPECT_NEAR(spr->localScale().x, 1, 1e-3);
    EXPECT_NEAR(panel->spr->color.a, 1, 1e-3);
    EXPECT_NEAR(panel->text->color.r, 120 / 255.f, 1e-3);
    EXPECT_NEAR(panel->text->color.a, 1, 1e-3);
    AdvanceTo(1.9);
    EXPECT_NEAR(bg->localPosition().x, 0, 1);  // the pause
    AdvanceTo(3.0 - 2 * kDt);
    EXPECT_NEAR(bg->localPosition().x, -2700, 5);
    EXPECT_NEAR(spr->localScale().x, 0.8f, 1e-3);
    EXPECT_NEAR(panel->spr->color.a, 0, 1e-3);
    EXPECT_NEAR(panel->text->color.a, 0, 1e-3);
}

}  // namespace
}  // namespace panels_test
