/*
 * Plays the currency effect, in which icons burst out and fly to a counter, and samples it at
 * chosen moments of game time. The tools object creates one effect for each currency type, and the
 * tests look inside those for icon scale, position and visibility. Time moves only through
 * advance, so the checkpoints depend on the animation's durations and need adjusting if those
 * change.
 */
#include "framework/ui/CollectCurrcyEffect.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "tests/framework/ui/UiFixture.h"

namespace uitest {
namespace {

class CurrcyEffectTest : public UiFixture {
protected:
    CurrcyEffectTest() {
        counter = MakeRect("goldIcon", {80, 80});
        counter->SetAnchoredPosition({-300, 800});
    }
    // The effects exist once PlayCurrcyEffect has run, so each test plays one before using these
    // helpers.
    CollectCurrcyEffect& effect(int type) { return *tools().goldEffect.at(type); }
    engine::Node* root(int type) { return effect(type).transform.get(); }
    float IconScale(int type, int i) { return effect(type).currencyArr.at(i)->node()->localScale().x; }
    engine::Node* counter = nullptr;
};

TEST_F(CurrcyEffectTest, TwoEffectsUnderTheEffectLayerWithCoinAndHeartIcons) {
    // Playing type 1 builds both effects but shows only its own, so type 0 must exist and be
    // hidden.
    tools().PlayCurrcyEffect(counter, {270, 300, 0}, 1, false);
    ASSERT_EQ(tools().goldEffect.size(), 2u);
    for (int type : {0, 1}) {
        EXPECT_EQ(root(type)->parent(), game().find("CanvasRoot/CanvasEffect"));
        ASSERT_GE(effect(type).currencyArr.size(), 10u);
        ASSERT_TRUE(effect(type).currencyArr[0]->sprite());
        EXPECT_EQ(effect(type).currencyArr[0]->sprite()->name, type == 0 ? "hp_icon_2" : "hp_ic_1");
        EXPECT_NE(root(type)->Find("mb"), nullptr);
        EXPECT_TRUE(effect(type).light);
    }
    EXPECT_FALSE(root(0)->activeSelf()) << "idle effects stay hidden";
    EXPECT_TRUE(root(1)->activeSelf());
}

TEST_F(CurrcyEffectTest, APlayFliesItsIconsToTheCounterAndHidesWhenTheLastLands) {
    tools().PlayCurrcyEffect(counter, {270, 300, 0}, 0, false);
    EXPECT_EQ(root(0)->position().x, 270);
    game().advance(0.45);  // flash, then the spring
    for (int i = 0; i < 5; ++i) EXPECT_GT(IconScale(0, i), 0.5f) << i;
    // Icons beyond the play's count stay at scale 0, which is how unused ones are kept out of
    // sight.
    for (int i = 5; i < 10; ++i) EXPECT_EQ(IconScale(0, i), 0) << "a play of five leaves icon " << i;
    EXPECT_TRUE(root(0)->activeSelf());
    game().advance(1.6);
    EXPECT_FALSE(root(0)->activeSelf());
    // Index 4 is the last of five icons, counted from 0.
    EXPECT_TRUE(game().logs().Contains(engine::LogLevel::Info, "StartIconAnim index:4"));
    EXPECT_TRUE(game().logs().Contains(engine::LogLevel::Info, "StartIconAnim count:5"));
    // The counter's pulse may outlast the effect, so it gets a little more time before its scale
    // is compared.
    game().advance(0.3);
    EXPECT_FLOAT_EQ(counter->localScale().x, 1) << "the pulse ends at rest";
}

TEST_F(CurrcyEffectTest, AWinFliesTenAndStopHidesAtOnce) {
    tools().PlayCurrcyEffect(counter, {270, 300, 0}, 0, true);
    game().advance(0.45);
    // The last argument turns a play of five into a play of ten.
    EXPECT_EQ(effect(0).count, 10);
    for (int i = 0; i < 10; ++i) EXPECT_GT(IconScale(0, i), 0.5f) << i;
    tools().StopCurrcyEffect(0);
    EXPECT_FALSE(root(0)->activeSelf());
    // Taken straight after the stop: a movement still running would change it during the next
    // second.
    const float x = effect(0).currencyArr[0]->node()->position().x;
    game().advance(1);
    EXPECT_EQ(effect(0).currencyArr[0]->node()->position().x, x) << "stopped icons do not move on";
}

}  // namespace
}  // namespace uitest
