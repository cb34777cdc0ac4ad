/*
 * Checks the GardenTools helpers that move, colour and count things on screen. Tests build bare
 * nodes, start a helper, advance the game and look at the values at chosen moments during and
 * after the tween. Some helpers keep state between calls, such as the one running hand sequence,
 * the remembered text colours and the entries of rolling texts, and the tests check what a further
 * call does to it.
 */
#include <algorithm>
#include "framework/save/LocalDataManager.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/Text.h"
#include "tests/framework/ui/UiFixture.h"

namespace uitest {
namespace {

class ToolboxTweensTest : public UiFixture {
protected:
    // Names need not be unique; the colour test makes two texts called "price".
    engine::Text* MakeText(const std::string& name, engine::Color color) {
        auto* text = MakeRect(name, {200, 60})->AddComponent<engine::Text>();
        text->color = color;
        return text;
    }
};

TEST_F(ToolboxTweensTest, OnlyTheLatestGuideHandMovesAndStopHidesTheOnePassed) {
    engine::Node* first = MakeRect("hand1", {50, 50});
    engine::Node* second = MakeRect("hand2", {50, 50});
    first->SetActive(false);
    // The hands sit at their start heights, as the layouts place them.
    first->SetLocalPosition({0, -40, 0});
    second->SetLocalPosition({0, -36, 0});
    // Starting the animation also shows the hand, which was hidden above.
    tools().GuideHandAnim(first, -40);
    EXPECT_TRUE(first->activeSelf());
    game().advance(0.1);
    tools().GuideHandAnim(second, -36);
    const float firstY = first->localPosition().y;
    // Both start beyond any real position, so the first step replaces them.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60; ++i) {
        game().step();
        low = std::min(low, second->localPosition().y);
        high = std::max(high, second->localPosition().y);
    }
    EXPECT_EQ(first->localPosition().y, firstY) << "the first hand stopped where it was";
    EXPECT_TRUE(first->activeSelf()) << "and stays visible";
    // The hand swings 30 units to either side of the height it was given: -36 - 30 = -66 and -36 +
    // 30 = -6.
    EXPECT_NEAR(low, -66, 0.5);
    EXPECT_NEAR(high, -6, 0.5);

    // The running sequence belongs to the second hand, yet it is ended, and the node passed in is
    // the one that is hidden.
    tools().StopGuideHandAnim(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(tools().handSeq, nullptr);
    tools().StopGuideHandAnim(second);  // nothing runs any more: nothing happens
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(ToolboxTweensTest, TextColourFollowsTheSavedThresholdAndForgetsDestroyedTexts) {
    const engine::Color ink{0.2f, 0.2f, 0.4f, 1};
    engine::Text* price = MakeText("price", ink);
    TZ::LocalDataManager::Instance().SaveGlobleData<int>("Orvik_GoldNum", 50);
    // 50 saved against 51 asked falls short, so the text takes outColor. Its own colour has to be
    // remembered before that, or it could not come back.
    EXPECT_FALSE(tools().ChangeTextColor(price, "Orvik_GoldNum", 51));
    EXPECT_EQ(price->color, tools().outColor);
    EXPECT_TRUE(tools().ChangeTextColor(price, "Orvik_GoldNum", 50)) << "equal is enough";
    EXPECT_EQ(price->color, ink) << "the first-seen colour comes back";

    // Two texts of one name keep their own colours.
    engine::Text* other = MakeText("price", {1, 1, 1, 1});
    EXPECT_TRUE(tools().ChangeTextColor(other, "Orvik_GoldNum", 10));
    EXPECT_EQ(other->color, (engine::Color{1, 1, 1, 1}));
    // There is one entry for each text object; a key made from the name would give 1 here.
    EXPECT_EQ(tools().OldColor.size(), 2u);
    game().runtime().Destroy(price->node());
    game().step();
    // The entry of the destroyed text is dropped during this call, after the step has carried out
    // the destruction.
    tools().ChangeTextColor(other, "Orvik_GoldNum", 10);
    EXPECT_EQ(tools().OldColor.size(), 1u);
}

TEST_F(ToolboxTweensTest, ValueChangeRollsFloorValuesAndARestartBeginsAgainFromTheOldValue) {
    engine::Text* gold = MakeText("gold", {1, 1, 1, 1});
    // The numbers are the old value, the new value, the duration and the delay, the last two in
    // seconds.
    tools().TextValueChangeAnim(gold, 100, 200, 1, 0);
    game().advance(0.5);
    const int midway = std::stoi(gold->text());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 200);
    tools().TextValueChangeAnim(gold, 100, 300, 1, 0.5f);
    game().advance(0.3);
    EXPECT_GT(std::stoi(gold->text()), midway) << "the first roll goes on during the wait";
    // 0.55 s after the second call, the new roll is 0.05 s past its delay. Running evenly it would
    // show about 110, while the first roll would have reached 200.
    game().advance(0.25);
    EXPECT_LT(std::stoi(gold->text()), 150) << "then starts over from the old value";
    // The second roll ends 0.5 + 1 = 1.5 s after its call; 1.75 s have passed after this.
    game().advance(1.2);
    EXPECT_EQ(gold->text(), "300");
    // The restart takes over the entry of this text instead of adding a second one.
    EXPECT_EQ(tools().animDic.size(), 1u);
}

TEST_F(ToolboxTweensTest, TextRollStepsThroughTheRunningSums) {
    engine::Text* gold = MakeText("gold", {1, 1, 1, 1});
    gold->SetText("0");
    bool done = false;
    // Begins at 100 and adds the numbers one after another: 105, 115, 135.
    tools().PlayTextRoll(gold, {5, 10, 20}, 0.1f, 100, [&] { done = true; });
    std::vector<std::string> seen{gold->text()};
    for (int i = 0; i < 120; ++i) {
        game().step();
        // Only changes are kept, so a value that stays for many frames takes one place in the
        // list.
        if (gold->text() != seen.back()) seen.push_back(gold->text());
    }
    // Gives the size of the list for a text that was never seen, so a missing value also fails one
    // of the comparisons below.
    auto at = [&](const std::string& t) { return std::find(seen.begin(), seen.end(), t) - seen.begin(); };
    ASSERT_LT(at("135"), static_cast<long>(seen.size()));
    EXPECT_LT(at("100"), at("105"));
    EXPECT_LT(at("105"), at("115"));
    EXPECT_LT(at("115"), at("135"));
    EXPECT_EQ(seen.back(), "135");
    EXPECT_TRUE(done);
}

TEST_F(ToolboxTweensTest, StartButtonIsLockedWhileItsScaleTweenRuns) {
    engine::Node* node = MakeRect("startBtn", {200, 100});
    auto* button = node->AddComponent<engine::Button>();
    node->SetLocalScale({0.5f, 0.5f, 1});
    int called = 0;
    tools().PlayNormalStartAni(button, node, [&] { ++called; });
    EXPECT_FALSE(button->interactable());
    game().advance(0.2);
    // The lock has to be lifted by the end of the tween, or the button would stay dead.
    EXPECT_TRUE(button->interactable());
    EXPECT_FLOAT_EQ(node->localScale().x, 1);
    EXPECT_EQ(called, 1);
}

TEST_F(ToolboxTweensTest, WindowCloseSetsTheClipStatesThenCallsBack) {
    engine::Node* window = MakeRect("Window", {600, 600});
    window->SetLocalScale({0.8f, 0.8f, 1});
    // AniState starts at 0, so the 1 read later shows that the close has set it.
    auto clips = engine::AnimatorController::Parse(nlohmann::json::parse(
        R"({"defaultState": "open", "parameters": {"AniState": 0}, "states": [{"name": "open", "length": 1}]})"));
    // The two animators are not handed to NormalPanelCloseAnim; it has to reach them through the
    // window.
    auto* bg = engine::Node::Create("bg", window)->AddComponent<engine::Animator>();
    auto* image = engine::Node::Create("Image", window)->AddComponent<engine::Animator>();
    bg->SetController(clips);
    image->SetController(clips);
    auto* close = MakeRect("closeBtn", {80, 80})->AddComponent<engine::Button>();
    int closed = 0;
    // Nothing presses the button: the call itself starts the close. The callback comes between 0.2
    // and 0.3 s, when the clip states are already set.
    tools().NormalPanelCloseAnim(close, window, [&] { ++closed; }, true);
    game().advance(0.2);
    EXPECT_EQ(bg->GetInteger("AniState"), 1);
    EXPECT_EQ(image->GetInteger("AniState"), 1);
    EXPECT_EQ(closed, 0);
    game().advance(0.1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ToolboxTweensTest, FullScreenCloseHintFadesInThenTheButtonCloses) {
    engine::Text* hint = MakeText("hint", {1, 1, 1, 1});
    auto* button = MakeRect("bgBtn", {1080, 1920})->AddComponent<engine::Button>();
    int closed = 0;
    tools().FullScreenCloseAnimation(hint, button, [&] { ++closed; });
    EXPECT_EQ(hint->color.a, 0);
    game().advance(1.4);
    EXPECT_EQ(hint->color.a, 0) << "a wait first";
    // The hint is still invisible, and a press during that wait must not close the screen.
    button->Press();
    EXPECT_EQ(closed, 0);
    game().advance(1.7);
    EXPECT_FLOAT_EQ(hint->color.a, 1);
    // 3.1 s in, the hint is fully visible and the button works. A total of 1 also shows that the
    // early press was not kept for later.
    button->Press();
    EXPECT_EQ(closed, 1);
}

TEST_F(ToolboxTweensTest, ContentSizeReadsMinimumOrPreferredPerAxis) {
    engine::Node* rect = MakeRect("content", {10, 10});
    auto* element = rect->AddComponent<engine::LayoutElement>();
    // Four different numbers, none equal to the rect's own 10, reveal which one each axis took:
    // the minimum width 120 and the preferred height 90.
    element->minW = 120;
    element->preferredW = 300;
    element->minH = 40;
    element->preferredH = 90;
    auto* fitter = rect->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::MinSize;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    EXPECT_EQ(tools().GetContentSize(rect, fitter), (engine::Vec2{120, 90}));
}

TEST_F(ToolboxTweensTest, TheGreyMaterialIsLoadedOnceAndShared) {
    engine::MaterialPtr grey = tools().GetUIGray();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->shader(), "grey");
    // It is the same object and not an equal copy, so a change made to it would show wherever it
    // is used.
    EXPECT_EQ(tools().GetUIGray(), grey);
}

}  // namespace
}  // namespace uitest
