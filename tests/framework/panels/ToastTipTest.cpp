/*
 * Runs one toast view directly, without the panel controller, through a single animation and
 * through a restart. The view is built from the game's own template on the tips layer, and the
 * fake clock gives exact times for the rise, the fade and the moment isShow is cleared.
 */
#include "framework/panels/ToastTip.h"

#include <gtest/gtest.h>

#include "framework/panels/AssetsPath.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "tests/framework/panels/PanelFixture.h"

namespace panels_test {
namespace {

class ToastTipTest : public PanelFixture {
protected:
    // The base fixture is constructed first, so the layer and the runtime already exist here.
    ToastTipTest() : toast(engine::InstantiatePath(TZ::AssetsPath::ToastTip, Find("CanvasRoot/CanvasTips"))) {}
    float alpha() const { return toast.cg->alpha; }
    float scale() const { return toast.transform->localScale().x; }
    float y() const { return toast.transform->localPosition().y; }
    TZ::ToastTip toast;
};

TEST_F(ToastTipTest, ViewStartsInvisible) {
    ASSERT_TRUE(toast.transform && toast.cg && toast.text);
    EXPECT_EQ(alpha(), 0.f);
    EXPECT_EQ(scale(), 0.f);
    EXPECT_FALSE(toast.isShow);
}

TEST_F(ToastTipTest, RisesFadesByOnePointFourAndIsFreeAtOnePointFive) {
    toast.StartAnimation("金币不足");
    EXPECT_EQ(toast.text->text(), "金币不足");
    EXPECT_TRUE(toast.isShow);
    EXPECT_EQ(alpha(), 1.f);
    AdvanceTo(0.75);
    // The rise covers 300 in 1.5 s, so half the time gives 150.
    EXPECT_NEAR(y(), 150, 5);  // linear rise
    EXPECT_EQ(alpha(), 1.f);   // the fade waits 0.8 s
    AdvanceTo(1.4 + 2 * kDt);
    EXPECT_LT(alpha(), 1e-4f);
    // Invisible is not yet free: the view stays taken until the rise ends at 1.5 s.
    EXPECT_TRUE(toast.isShow);
    AdvanceTo(1.5 - 2 * kDt);
    EXPECT_TRUE(toast.isShow);
    AdvanceTo(1.5 + 2 * kDt);
    EXPECT_FALSE(toast.isShow);
    EXPECT_EQ(scale(), 0.f);
    EXPECT_NEAR(y(), 300, 1e-3);
}

TEST_F(ToastTipTest, RestartOnARunningViewBeginsAgainFromTheBottom) {
    toast.StartAnimation("first");
    AdvanceTo(1.0);
    toast.StartAnimation("second");
    EXPECT_EQ(toast.text->text(), "second");
    EXPECT_EQ(y(), 0.f);
    EXPECT_EQ(alpha(), 1.f);
    AdvanceTo(1.5 + 2 * kDt);  // the first rise would have ended here
    EXPECT_TRUE(toast.isShow);
    EXPECT_EQ(alpha(), 1.f);
    // The second run began at 1 s and lasts 1.5 s, so it ends at 2.5 s.
    AdvanceTo(2.5 + 2 * kDt);
    EXPECT_FALSE(toast.isShow);
}

}  // namespace
}  // namespace panels_test
