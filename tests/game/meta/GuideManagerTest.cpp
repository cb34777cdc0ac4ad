/*
 * Checks how the guide manager picks, starts, completes and saves tutorial steps. Some tests load
 * the shipped table through Init, others feed their own rows through RunSteps, and then they
 * complete steps or open and close panels and look at the current step. A step being current and a
 * step having run are separate states: isExcute turns true once its trigger and panel allow it.
 * Progress lives in one saved index, which a restart reads back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/dress/GameData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/guide/GuideBase.h"
#include "tests/game/meta/GuideFixture.h"

namespace guide_test {
namespace {

class GuideManagerTest : public GuideFixture {
protected:
    GuideManager& manager() { return GuideManager::GetInstance(); }
    // The fallback of -1 tells "nothing saved yet" apart from any step id used here.
    int Saved() { return TZ::LocalDataManager::Instance().ReadGlobleData("Orvik_GuideIndex", -1); }
    // 0 stands for no current step, so rows in these tests use ids from 1 up.
    int CurrentId() { return manager().CurrentGuide ? manager().CurrentGuide->Data.ID : 0; }
    // Records the two completion events in the order they arrive. Call it after booting and before
    // the first completion, or early events are missed.
    void Journal() {
        for (auto [event, label] : {std::pair{::EventType::GuideComplete, "done"}, std::pair{::EventType::GuideAllComplete, "all"}}) {
            TZ::CallBack<> cb;
            // The label is copied into the callback because the loop variable is gone by the time
            // an event fires.
            cb.invoke = [this, label = std::string(label)] { events.push_back(label); };
            TZ::EventCenter::AddListener(event, cb);
        }
    }
    std::vector<std::string> events;
};

TEST_F(GuideManagerTest, TheShippedTableRunsEachGroupInItsOwnOrder) {
    struct Case {
        int group;
        std::vector<int> order;
    };
    // Group 3 runs 2, 1, 3, which shows that the order comes from the table and not from the ids.
    // Group 9 has no rows and must end up with an empty order and no current step.
    for (const Case& c : {Case{1, {1, 2, 3}}, Case{2, {1, 2, 3}}, Case{3, {2, 1, 3}}, Case{9, {}}}) {
        SCOPED_TRACE(c.group);
        Boot();
        GameData::GetInstance().OnlineABType = c.group;
        manager().Init();
        EXPECT_EQ(manager().GuideOrder, c.order);
        for (int id : c.order) EXPECT_EQ(manager().GuideTable.at(id).ABTest, c.group);
        // A group without steps has nothing left to teach.
        EXPECT_EQ(manager().CheckGuideAllComplete(), c.order.empty());
        EXPECT_EQ(CurrentId(), c.order.empty() ? 0 : c.order.front());
        // Tearing down and setting up by hand gives the next group a fresh game within the same
        // test.
        TearDown();
        SetUp();
    }
}

TEST_F(GuideManagerTest, OnlyTheCurrentStepCompletesAndProgressIsSavedStepByStep) {
    BootWithTarget();
    Journal();
    RunSteps({Row(1, 3), Row(2, 3), Row(3, 3)});
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_EQ(Saved(), -1);

    // PK is the id of step 2 while step 1 is current, so this call must leave the step, the saved
    // index and the events as they were.
    manager().CompleteGuide(GuideConst::PK);
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_EQ(Saved(), -1);
    EXPECT_TRUE(events.empty());

    manager().CompleteGuide(GuideConst::DressUp);
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_TRUE(manager().CheckLastGuide(1));
    manager().CompleteGuide(2);
    manager().CompleteGuide(3);
    // Each of the three completions reports "done", and the last one adds "all" after its own
    // "done".
    EXPECT_EQ(events, (std::vector<std::string>{"done", "done", "done", "all"}));
    EXPECT_EQ(Saved(), 3);
    EXPECT_TRUE(manager().CheckGuideAllComplete());
    for (GuideConst id : {GuideConst::DressUp, GuideConst::PK, GuideConst::Wheel}) EXPECT_FALSE(manager().CheckCurrentGuide(id));
    // Starting again after the last step must not wrap round to the first.
    manager().StartGuide();
    EXPECT_EQ(manager().CurrentGuide, nullptr);
}

TEST_F(GuideManagerTest, ARestartResumesAfterTheLastCompletedStep) {
    Boot();
    GameData::GetInstance().OnlineABType = 1;
    manager().Init();
    ASSERT_EQ(CurrentId(), 1);
    Restart();  // not completed: the same step again
    EXPECT_EQ(CurrentId(), 1);
    manager().CompleteGuide(GuideConst::DressUp);
    EXPECT_EQ(CurrentId(), 2);
    Restart();
    EXPECT_EQ(CurrentId(), 2);
    // The restart has chosen step 2 but not run it yet.
    EXPECT_FALSE(manager().CurrentGuide->isExcute);
    manager().CompleteGuide(GuideConst::PK);
    manager().CompleteGuide(GuideConst::Wheel);
    Restart();
    EXPECT_EQ(manager().CurrentGuide, nullptr);
    EXPECT_TRUE(manager().CheckGuideAllComplete());
}

TEST_F(GuideManagerTest, ASavedStepTheTableNoLongerHasStartsTheTutorialAgain) {
    Boot();
    // No row has the id 42, so there is no place to resume after and the run falls back to the
    // first step of the group.
    TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_GuideIndex", 42);
    GameData::GetInstance().OnlineABType = 1;
    manager().Init();
    EXPECT_EQ(CurrentId(), 1);
}

// The condition is a trigger name and a panel joined by "#". A step passes two gates in turn: the
// trigger has to fire first, and then its own panel has to be open.
TEST_F(GuideManagerTest, AStepWaitsForItsTriggerThenForItsPanel) {
    struct Case {
        std::string condition;
        std::string panel;
        bool afterGmOpens;
        bool afterGmCloses;
    };
    const std::vector<Case> cases = {
        {"", kHost, true, true},                 // ready at once on an open panel
        {"UIClose#GMPanel", kHost, false, true},  // after that panel has closed
        {"", "GMPanel", true, true},             // when its own panel opens
        {"UIClose#GMPanel", "GMPanel", false, false},  // closed again: waits for the next opening
        {"Wait#GMPanel", kHost, false, false},   // an unknown trigger never fires
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition + " on " + c.panel);
        BootWithTarget();
        GuideInfo row = Row(1, 3, c.panel);
        row.Condition = c.condition;
        RunSteps({row});
        TZ::PanelController::Instance().Open("GMPanel");
        game->advance(1.0);
        EXPECT_EQ(manager().CurrentGuide->isExcute, c.afterGmOpens);
        TZ::PanelController::Instance().Close("GMPanel");
        game->advance(1.0);
        EXPECT_EQ(manager().CurrentGuide->isExcute, c.afterGmCloses);
        // Traced for this case: the first opening comes before the trigger and does not count, the
        // closing fires the trigger but leaves the panel shut, and so the second opening is the
        // one that runs the step.
        if (c.condition == "UIClose#GMPanel" && c.panel == "GMPanel") {
            TZ::PanelController::Instance().Open("GMPanel");
            game->advance(1.0);
            EXPECT_TRUE(manager().CurrentGuide->isExcute);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(GuideManagerTest, AHomeStepStartsAtTheHomeAnimationsEndNotWhenAPanelOpens) {
    BootWithTarget();
    GuideInfo row = Row(1, 3, "Main");
    RunSteps({row});
    TZ::EventCenter::Broadcast(::EventType::InitMainData);
    EXPECT_FALSE(manager().CurrentGuide->isExcute);  // its panel is not open
    // Another panel opening must not be taken for the step's own panel, which is still shut.
    TZ::PanelController::Instance().Open("GMPanel");
    game->advance(1.0);
    EXPECT_FALSE(manager().CurrentGuide->isExcute);
}

TEST_F(GuideManagerTest, AStepCompletedWhileWaitingNeverShowsItsGuidance) {
    BootWithTarget();
    // A forced step with a mask is used because its guidance would be plain to see if it came up
    // by mistake.
    GuideInfo first = Row(1, 0);
    first.IsForce = true;
    first.Mask = 1;
    first.Condition = "UIClose#GMPanel";
    RunSteps({first, Row(2, 3, "GMPanel")});
    manager().CompleteGuide(GuideConst::DressUp);
    TZ::PanelController::Instance().Open("GMPanel");
    game->advance(1.0);
    // This closing is the trigger the first step was waiting for. A listener left behind by the
    // completed step would put up its mask here.
    TZ::PanelController::Instance().Close("GMPanel");
    game->advance(1.0);
    EXPECT_EQ(GuidePanel(), nullptr);
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_TRUE(manager().CurrentGuide->isExcute);
}

}  // namespace
}  // namespace guide_test
