/*
 * Runs tweens on UI components (image, canvas group, text and slider) and checks that each ends on
 * its target value. The second test shows that a tween is bound to its component, not to the node
 * that holds it.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace {

using namespace tween;

class WidgetTweensTest : public tweentest::TweenTest {};

TEST_F(WidgetTweensTest, WidgetsReachTheirTargets) {
    auto* node = MakeNode();
    auto* image = node->AddComponent<engine::Image>();
    auto* group = node->AddComponent<engine::CanvasGroup>();
    auto* text = MakeNode("label")->AddComponent<engine::Text>();
    auto* slider = MakeNode("slider")->AddComponent<engine::Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    DOFade(image, 0.5f, 0.5f)->SetEase(Ease::Linear);
    DOFillAmount(image, 0.25f, 0.5f);
    DOFade(group, 0, 0.5f);
    DOText(text, "Quenbrook", 0.5f);
    DOValue(slider, 0.8f, 0.5f);
    // The image's fade is the one checked half way because it is linear: from 1 to 0.5 it stands
    // at 0.75. The others use the default curve and are checked at the end.
    Run(0.25);
    EXPECT_FLOAT_EQ(image->color.a, 0.75f);
    Run(0.25);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(text->text(), "Quenbrook");
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_EQ(values.size(), 4u);  // the slider's event fired every frame
}

TEST_F(WidgetTweensTest, ColourTweenDiesWithItsWidget) {
    auto* node = MakeNode();
    auto* image = node->AddComponent<engine::Image>();
    DOColor(image, engine::Color::Black(), 1)->OnComplete(Record("done"));
    Run(0.25);
    // Destroys the component and leaves its node alive. That alone must stop the tween, without
    // completion and with nothing left for DOKill to count.
    rt.runtime->Destroy(image);
    Run(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(DOKill(image), 0);
}

}  // namespace
