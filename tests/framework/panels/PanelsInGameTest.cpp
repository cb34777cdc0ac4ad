#include <gtest/gtest.h>

#include "framework/panels/LoadingPanel.h"
#include "framework/panels/PanelController.h"
#include "tests/support/GameHarness.h"

namespace panels_test {
namespace {

// The launcher runs the controller's start step: the panels find the scene's
// layers with nothing else set up.
TEST(PanelsInGameTest, LauncherStartStepSetsUpTheLayers) {
    testing_support::GameHarness game;
    game.step(2);
    auto& controller = TZ::PanelController::Instance();
    ASSERT_EQ(controller.root.get(), game.find("CanvasRoot"));
    EXPECT_EQ(controller.panelOrders[TZ::PanelOrder::CanvasTips].get(), game.find("CanvasRoot/CanvasTips"));
    EXPECT_EQ(controller.panelOrders[TZ::PanelOrder::CanvasAD].get(), game.find("CanvasRoot/CanvasAD"));
    controller.Open<TZ::LoadingPanel>();
    EXPECT_NE(game.find("CanvasRoot/CanvasTips/LoadingPanel"), nullptr);
    game.advance(0.1);
    TZ::PanelController::SetInstance(nullptr);
}

}  // namespace
}  // namespace panels_test
