// The dress-end screen: what it pays as it shows, the staged pet progress
// with the video step, and the pet taken from a full bar.
#include <gtest/gtest.h>

#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/contest/PKViews.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/DressEndPanel.h"
#include "game/meta/DressRewardPool.h"
#include "game/meta/LuckyWheelManager.h"
#include "game/meta/PetManager.h"
#include "game/meta/PetUnlockProgress.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Text.h"
#include "platform/host/SimHost.h"
#include "tests/game/dress/GameFixture.h"

namespace {

constexpr const char* kBg = "CanvasRoot/CanvasWindows/DressEndPanel/bg/";

// Helpers for opening the screen and reading its nodes by path. Panel() and the node lookups give
// null when nothing is there, and the helpers turn that into a plain result instead of a crash.
class DressEndPanelTest : public dress_test::GameFixture {
protected:
    static TZ::LocalDataManager& save() { return TZ::LocalDataManager::Instance(); }
    static DressEndPanel* Panel() {
        return dynamic_cast<DressEndPanel*>(TZ::PanelController::Instance().Find("DressEndPanel"));
    }
    static bool IsOpen(const char* panel) { return TZ::PanelController::Instance().Find(panel) != nullptr; }
    // Pets earned in stages of 3 and then 5 dressings.
    static void TwoStages() {
        // The two lists pair by position: pet 1 takes 3 dressings and pet 2 the next 5, so the
        // road is complete at a total of 8. This edits the loaded table, so it has to follow Boot.
        auto& globals = DressData::GetInstance().GlobalTableDic;
        globals.Find("DressEnd_UnlockPet_Times")->param1 = "3#5";
        globals.Find("DressEnd_UnlockPet_ID")->param1 = "1#2";
    }
    // The callback travels as the panel's open argument. The 1.5 seconds let the screen finish
    // showing, and with it the payout, before a test looks at it.
    void Open(std::function<void()> done = {}) {
        TZ::PanelController::Instance().Open("DressEndPanel", {done});
        game->advance(1.5);
        ASSERT_NE(Panel(), nullptr);
    }
    std::string TextOf(const std::string& path) const {
        engine::Node* node = game->find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // A missing node or text returns its path in the string, so a failed comparison names what
        // was not found.
        return text ? text->text() : "<missing " + path + ">";
    }
    bool Shown(const std::string& path) const {
        engine::Node* node = game->find(path);
        return node && node->activeInHierarchy();
    }
};

TEST_F(DressEndPanelTest, PetProgressFindsTheStageOfTheStoredTotal) {
    struct Case {
        int stored;
        int pet, cur, max;
        const char* percent;
        const char* add;
        bool addShown, petShown;
    };
    // The stored total is turned into a position within one stage. A total of 4 is past the first
    // 3, so it reads as 1 of 5, or 20%. A total equal to a stage's end, 3 or 8, still shows that
    // stage as full, and 9 lies beyond both, so no pet is left. The added percentage is one step
    // of the stage: 1/3 gives 33%, 1/5 gives 20%.
    const std::vector<Case> cases = {
        {0, 1, 0, 3, "0", "+33%", false, true},
        {3, 1, 3, 3, "100", "+33%", false, true},
        {4, 2, 1, 5, "20", "+20%", true, true},
        {8, 2, 5, 5, "100", "+20%", false, true},
        {9, 0, 0, 0, "", "", false, false},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        TwoStages();
        // The total is read as the screen opens, so it is stored first. Opening does not raise it:
        // a stored 0 still shows 0 of 3.
        save().SaveGlobleData("Orvik_PetUnlockProgress", c.stored);
        Open();
        EXPECT_EQ(Panel()->petId, c.pet);
        EXPECT_EQ(Shown(std::string(kBg) + "Pet"), c.petShown);
        EXPECT_EQ(Shown(std::string(kBg) + "Reward/AddProgress"), c.addShown);
        if (c.petShown) {
            EXPECT_EQ(Panel()->curProgress, c.cur);
            EXPECT_EQ(Panel()->maxProgress, c.max);
            EXPECT_EQ(TextOf(std::string(kBg) + "Pet/ProgressText"), PKViews::Format(14038, c.percent));
            EXPECT_EQ(TextOf(std::string(kBg) + "Reward/AddProgress/Text"), c.add);
        } else {
            // With no pet to show, the reward block sits at height 0.
            EXPECT_EQ(game->find(std::string(kBg) + "Reward")->localPosition().y, 0);
        }
        // Closed and given time to go, so that the next case opens a new screen with its own
        // total.
        TZ::PanelController::Instance().Close("DressEndPanel");
        game->advance(0.5);
    }
    // A stage of size 0 could never fill: it is left out, with its pet.
    const PetUnlockProgress skipped = PetUnlockProgress::Find(1, "0#5", "1#2");
    // A total of 1 would fall in the first stage, yet pet 2 is found because the stage of size 0
    // and its pet are dropped together.
    EXPECT_EQ(skipped.petId, 2);
    EXPECT_EQ(skipped.maxProgress, 5);
    EXPECT_TRUE(game->logs().Contains("DressEnd_UnlockPet_Times"));
}

TEST_F(DressEndPanelTest, EachScreenPaysGoldATicketAndThePoolsNextDressOnceItShows) {
    Boot();
    auto& dress = DressData::GetInstance();
    dress.SaveUnlockDressItem(71000204);
    dress.SaveUnlockDressItem(71000304);  // the pool's first entry is owned
    // Taken before the screen opens, since the gold is paid as it shows and not on the Receive
    // tap.
    const int gold = CurrencyData::GetInstance().goldNum;
    int closed = 0;
    Open([&closed] { ++closed; });
    EXPECT_EQ(Panel()->dressId, 71001503);
    // Already unlocked while the screen is still up; Receive below only closes it and runs the
    // callback, once.
    EXPECT_TRUE(dress.GetDressForUnlock(71001503));
    EXPECT_EQ(CurrencyData::GetInstance().goldNum, gold + 100);
    EXPECT_EQ(LuckyWheelManager::GetInstance().LuckyWheelData.Ticket, 1);
    EXPECT_EQ(TextOf(std::string(kBg) + "Top/Gold/Num"), std::to_string(gold + 100));
    EXPECT_EQ(TextOf(std::string(kBg) + "Top/Ticket/Num"), "1");
    EXPECT_EQ(TextOf(std::string(kBg) + "Reward/RewardList/2/Num"), "100");
    game->tap(std::string(kBg) + "Reward/Receive");
    game->advance(1.0);
    EXPECT_FALSE(IsOpen("DressEndPanel"));
    EXPECT_EQ(closed, 1);

    // With the pool used up the dress cell is hidden; gold and ticket still come.
    while (int id = DressRewardPool::GetInstance().GetDressRewardFormPool(1)) {
        // The pool answers with a negative id when it is empty, and that is still true as a loop
        // condition. Without this break the loop would go on for good.
        if (id < 0) break;
        dress.SaveUnlockDressItem(id);
    }
    Open();
    EXPECT_EQ(Panel()->dressId, -1);
    EXPECT_FALSE(Shown(std::string(kBg) + "Reward/RewardList/1"));
    EXPECT_EQ(LuckyWheelManager::GetInstance().LuckyWheelData.Ticket, 2);
    EXPECT_EQ(CurrencyData::GetInstance().goldNum, gold + 200);
}

TEST_F(DressEndPanelTest, TheVideoAddsAStepAndAFullBarGivesItsPetOnReceive) {
    Boot();
    TwoStages();
    // One step short of the first stage's 3, so a single video fills the bar.
    save().SaveGlobleData("Orvik_PetUnlockProgress", 2);
    Open();
    ASSERT_TRUE(Shown(std::string(kBg) + "Reward/AddProgress"));
    game->tap(std::string(kBg) + "Reward/AddProgress");
    game->advance(1.5);  // the video answers, the bar fills
    EXPECT_EQ(Panel()->curProgress, 3);
    EXPECT_EQ(save().ReadGlobleData("Orvik_PetUnlockProgress", 0), 3);
    // A full bar has no room for another step, so the button goes away.
    EXPECT_FALSE(Shown(std::string(kBg) + "Reward/AddProgress"));
    EXPECT_EQ(TextOf(std::string(kBg) + "Pet/ProgressText"), PKViews::Format(14038, "100"));
    // The bar's mask shows all of the pet.
    EXPECT_NEAR(game->find(std::string(kBg) + "Pet/Mask")->sizeDelta().y, 360, 0.5);
    // Filling the bar does not give the pet yet; that happens on Receive, which also opens the
    // pet's own panel.
    ASSERT_FALSE(PetManager::GetInstance().CheckUnlockPet(1));
    game->tap(std::string(kBg) + "Reward/Receive");
    game->advance(1.0);
    EXPECT_TRUE(PetManager::GetInstance().CheckUnlockPet(1));
    EXPECT_TRUE(IsOpen("PetInfoPanel"));
    EXPECT_FALSE(IsOpen("DressEndPanel"));
}

// The video's step is kept when its answer comes after the screen is gone.
TEST_F(DressEndPanelTest, AVideoStepAnsweredAfterTheScreenIsGoneIsKept) {
    Boot();
    TwoStages();
    save().SaveGlobleData("Orvik_PetUnlockProgress", 2);
    Open();
    // The delay keeps the answer back until after Close, and the 3 seconds below run past it.
    game->host().ads().Placement("gift_mfzs").delay = 2;
    game->tap(std::string(kBg) + "Reward/AddProgress");
    TZ::PanelController::Instance().Close("DressEndPanel");
    game->advance(3);
    ASSERT_FALSE(IsOpen("DressEndPanel"));
    // 2 + 1 = 3: the step goes into the save even though no panel is left to show it.
    EXPECT_EQ(save().ReadGlobleData("Orvik_PetUnlockProgress", 0), 3);
}

}  // namespace
