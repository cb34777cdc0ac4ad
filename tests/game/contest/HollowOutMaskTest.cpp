/*
 * Tries out a full-screen mask that lets one touch through to a focused control and swallows the
 * others. The fixture boots the game, puts a button on the tips layer and the mask over it, and
 * the tests then drive the mask with FocusOn and simulated taps. Two counters tell the results
 * apart: clicks rises when the button is reached, actions when the mask runs its callback.
 */
#include <gtest/gtest.h>

#include "game/contest/HollowOutMask.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Material.h"
#include "tests/game/dress/GameFixture.h"

namespace {

// A button under a full-screen mask, on the tips layer of a booted game;
// the mask carries a corner spot "elsewhere" to touch outside the hole.
class HollowOutMaskTest : public dress_test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto& h = Boot();
        h.advance(0.5);
        engine::Node* layer = h.find("CanvasRoot/CanvasTips");
        ASSERT_NE(layer, nullptr);
        engine::Node* button = engine::Node::Create("Target", layer);
        button->SetAnchoredPosition({200, 300});
        button->SetSizeDelta({200, 100});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });

        engine::Node* maskNode = engine::Node::Create("Mask", layer);
        // Stretched anchors with a zero size delta make the mask as large as the layer, so a tap
        // on the button also lands on the mask.
        maskNode->SetAnchors({0, 0}, {1, 1});
        maskNode->SetSizeDelta({0, 0});
        auto* image = maskNode->AddComponent<engine::Image>();
        image->SetMaterial(engine::Material::Load("Material/HoleRect"));
        mask = maskNode->AddComponent<HollowOutMask>();
        mask->action = [this] { ++actions; };
        engine::Node* elsewhere = engine::Node::Create("elsewhere", maskNode);
        // The button covers x 100 to 300 and y 250 to 350 around its centre, so this spot lies
        // well clear of the hole.
        elsewhere->SetAnchoredPosition({-350, -700});
        elsewhere->SetSizeDelta({40, 40});
        target = button;
    }

    static constexpr const char* kTarget = "CanvasRoot/CanvasTips/Target";
    static constexpr const char* kElsewhere = "CanvasRoot/CanvasTips/Mask/elsewhere";
    HollowOutMask* mask = nullptr;
    engine::Node* target = nullptr;
    int clicks = 0;
    int actions = 0;
};

TEST_F(HollowOutMaskTest, FocusPutsTheHoleOverTheControl) {
    mask->FocusOn(target);
    ASSERT_NE(mask->Material, nullptr);
    // The sliders hold half the control's size: 200 by 100 gives 100 and 50.
    EXPECT_FLOAT_EQ(mask->Material->GetFloat("_SliderX"), 100);
    EXPECT_FLOAT_EQ(mask->Material->GetFloat("_SliderY"), 50);
    const engine::Vec4 centre = mask->Material->GetVector("_Center");
    EXPECT_NEAR(centre[0], 200, 0.01);
    EXPECT_NEAR(centre[1], 300, 0.01);
    EXPECT_EQ(centre[3], 0);
}

TEST_F(HollowOutMaskTest, TheHolePassesOneTouchAndTheMaskSwallowsTheRest) {
    game->tap(kTarget);  // no focus yet: swallowed
    EXPECT_EQ(clicks, 0);

    mask->FocusOn(target);
    game->tap(kElsewhere);  // outside the hole
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(actions, 0);

    game->tap(kTarget);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(actions, 1);

    game->tap(kTarget);  // the hole is spent until the next focus
    EXPECT_EQ(clicks, 1);

    mask->FocusOn(target);
    game->tap(kTarget);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
