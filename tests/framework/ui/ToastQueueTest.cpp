/*
 * Checks the pacing of toasts, and a repeating timer, in game time. The first toast shows at once;
 * texts asked for after it wait in a list, from which one is taken every 0.4 s. Views come from a
 * pool that grows to seven and is then reused. The fixture steps the game frame by frame and notes
 * when each text is first visible, so the tests can compare both order and moments.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "framework/panels/PanelController.h"
#include "framework/panels/ToastTip.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Text.h"
#include "tests/framework/ui/UiFixture.h"

namespace uitest {
namespace {

class ToastQueueTest : public UiFixture {
protected:
    double Now() { return game().runtime().time().time; }
    // Steps frame by frame, noting when each text first shows.
    void Watch(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            // Looking after each single step keeps the noted time within a frame of the real one;
            // one long advance would lose it.
            game().step();
            Note();
        }
    }
    // Records a text only when it is first seen, so the texts within a test must differ. Tests
    // also call it right after ShowToastTip, because the first toast shows before any frame has
    // passed.
    void Note() {
        for (auto& tip : tools().toastTipList)
            if (tip->isShow && tip->text && !shownAt.count(tip->text->text())) {
                shownAt[tip->text->text()] = Now();
                order.push_back(tip->text->text());
            }
    }
    // Goes by node name among the direct children and counts hidden views as well.
    int ViewsUnderTipsLayer() {
        int views = 0;
        for (auto& child : game().find("CanvasRoot/CanvasTips")->children()) views += child->name() == "ToastTip";
        return views;
    }
    std::map<std::string, double> shownAt;
    std::vector<std::string> order;
};

TEST_F(ToastQueueTest, TenToastsInOneFrameShowOneEveryPacingStepInCallOrder) {
    const double start = Now();
    std::vector<std::string> texts;
    for (int i = 0; i < 10; ++i) {
        texts.push_back("toast " + std::to_string(i));
        tools().ShowToastTip(TZ::ToastType::Text, texts.back());
    }
    Note();
    EXPECT_EQ(order, std::vector<std::string>{"toast 0"}) << "the first shows at once";
    EXPECT_EQ(tools().toastTipList.size(), 7u) << "every call adds a view until the pool holds seven";
    EXPECT_EQ(ViewsUnderTipsLayer(), 7);
    // Ten were asked for and one is showing, so nine wait, although only six idle views exist:
    // what waits is the text, not a view.
    EXPECT_EQ(tools().toastTipStringList.size(), 9u);

    // The last toast is due at 0.4 * 9 = 3.6 s, well inside these 5 s.
    Watch(5);
    EXPECT_EQ(order, texts) << "strictly in call order, none dropped";
    // The leeway of 1.5 / 60 = 0.025 s allows for a step that falls due between two frames.
    for (int i = 1; i < 10; ++i) EXPECT_NEAR(shownAt[texts[i]] - start, 0.4 * i, 1.5 / 60) << texts[i];
    EXPECT_TRUE(tools().toastTipStringList.empty());
    EXPECT_TRUE(tools().canShowNewTip);

    tools().ShowToastTip(TZ::ToastType::Text, std::string("later"));
    EXPECT_EQ(tools().toastTipList.size(), 7u) << "later calls reuse the pool";
    EXPECT_EQ(ViewsUnderTipsLayer(), 7);
}

TEST_F(ToastQueueTest, AToastAskedBetweenStepsWaitsForTheNextStep) {
    const double start = Now();
    tools().ShowToastTip(TZ::ToastType::Text, std::string("one"));
    // Only half of the 0.4 s has passed, so the second toast must wait although no other text is
    // ahead of it.
    Watch(0.2);
    tools().ShowToastTip(TZ::ToastType::Text, std::string("two"));
    Note();
    EXPECT_FALSE(shownAt.count("two"));
    Watch(0.5);
    // For a text that never showed, [] would insert 0 and the comparison would fail, so this also
    // proves that "two" appeared.
    EXPECT_NEAR(shownAt["two"] - start, 0.4, 1.5 / 60);
}

// The tips layer is built anew (the old one and its views are gone): the
// texts still waiting are shown on the new layer, in call order, before
// anything asked later.
TEST_F(ToastQueueTest, WaitingTextsSurviveANewTipsLayer) {
    for (const char* text : {"one", "two", "three", "four"}) tools().ShowToastTip(TZ::ToastType::Text, std::string(text));
    Note();
    ASSERT_EQ(tools().toastTipStringList.size(), 3u);

    engine::Node* root = game().find("CanvasRoot");
    game().runtime().Destroy(game().find("CanvasRoot/CanvasTips"));
    // Destruction is carried out at the end of the frame, so the old layer is let go before a node
    // of the same name takes its place.
    game().step();
    engine::Node::Create("CanvasTips", root);
    // Has to come after the new node exists, since the controller must pick up that layer.
    TZ::PanelController::Instance().Init();
    tools().ShowToastTip(TZ::ToastType::Text, std::string("five"));
    Watch(3);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
    EXPECT_TRUE(tools().toastTipStringList.empty());
    EXPECT_EQ(ViewsUnderTipsLayer(), static_cast<int>(tools().toastTipList.size())) << "the views live on the new layer";
}

TEST_F(ToastQueueTest, LanguageIdsShowTheCurrentLanguagesText) {
    // With LangID the second argument is the id of a language entry, and the toast shows the text
    // found for it.
    tools().ShowToastTip(TZ::ToastType::LangID, 10111);
    Note();
    EXPECT_EQ(order, std::vector<std::string>{"Photo saved to the album"});
}

TEST_F(ToastQueueTest, RepeatIntervalRunsItsActionPerLoopThenItsEndAction) {
    std::vector<std::string> journal;
    const double start = Now();
    // Rounding to whole seconds keeps a frame more or less from changing an entry.
    auto at = [&](const char* what) { journal.push_back(std::string(what) + "@" + std::to_string(std::lround(Now() - start))); };
    tools().RepeatInterval(3, 1, [&] { at("a"); }, [&] { at("e"); });
    auto endless = tools().RepeatInterval(-1, 1, [&] { at("x"); });
    game().advance(3.5);
    endless.Kill();
    game().advance(2);
    // In the third second the end action follows directly on the last "a", ahead of the other
    // timer's "x". The endless timer, asked for with -1, is killed at 3.5 s, so there is no "x@4"
    // or "x@5".
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "x@1", "a@2", "x@2", "a@3", "e@3", "x@3"}));
}

}  // namespace
}  // namespace uitest
