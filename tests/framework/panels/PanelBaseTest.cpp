/*
 * Presses a real button inside an open panel and follows its scale frame by frame until the
 * callback has run.
 */
#include "framework/panels/PanelBase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/ui/Button.h"
#include "tests/framework/panels/PanelFixture.h"

namespace panels_test {
namespace {

using PanelBaseTest = PanelFixture;

TEST_F(PanelBaseTest, ButtonPressScalesToNineTenthsAndBackThenRunsTheCallback) {
    controller().Open("Test.PlainPanel");
    TZ::PanelBase* panel = Registered("Test.PlainPanel");
    ASSERT_NE(panel, nullptr);
    engine::Node* node = engine::Node::Create("btn", panel->panelTransform.get());
    // A start scale other than 1 shows that the press is relative: nine tenths of 2 is 1.8, and
    // the button must return to 2.
    node->SetLocalScale({2, 2, 1});
    auto* button = node->AddComponent<engine::Button>();
    int calls = 0;
    double calledAt = -1;
    panel->OnClickEventForButton(button, [&] {
        ++calls;
        calledAt = Now();
    });
    button->Press();
    // Tracks the minimum over all frames, so the test need not know when the button is smallest.
    float smallest = 2;
    while (Now() < 0.3) {
        Step();
        smallest = std::min(smallest, node->localScale().x);
    }
    EXPECT_NEAR(smallest, 1.8f, 1e-3f);
    EXPECT_NEAR(node->localScale().x, 2.f, 1e-4f);
    EXPECT_NEAR(node->localScale().y, 2.f, 1e-4f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.2, 2 * kDt);
}

}  // namespace
}  // namespace panels_test
