// The growth road's questions over a small road, receiving a stage, and the
// one-off hint flags.
#include <gtest/gtest.h>

#include "framework/save/LocalDataManager.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "game/meta/GuideData.h"
#include "platform/engine/Node.h"
#include "tests/game/dress/GameFixture.h"

namespace {

class GrowthDataTest : public dress_test::GameFixture {
protected:
    static GrowthData& growth() { return GrowthData::GetInstance(); }
    static TZ::LocalDataManager& save() { return TZ::LocalDataManager::Instance(); }
    // Three stages at 100, 300 and 600 hearts.
    static void SmallRoad() {
        // Replaces the loaded road, so it must run after Boot. The ids go 1, 2, 3 in step with
        // rising totals.
        growth().GrowupTableDic.clear();
        int id = 1;
        for (int likes : {100, 300, 600}) {
            GrowupJsonObject row;
            row.ID = id;
            row.totalLikes = likes;
            growth().GrowupTableDic.Add(id++, row);
        }
    }
};

TEST_F(GrowthDataTest, StageQueriesFollowHeartsAndReceivedStages) {
    struct Case {
        int hearts, oldHearts;
        std::vector<int> received;
        int last, target, targetID, oldFlag, newFlag;
        bool reward;
    };
    // The flags count the stages whose total is reached, by old hearts and by current hearts: 120
    // reaches one stage, 350 two. A reward is due when a reached stage is not yet received, which
    // is why the last row still has one: stage 2 at 300 is open. When no stage is left to aim for,
    // target and id are both 0.
    const std::vector<Case> cases = {
        {50, 0, {}, 0, 100, 1, 0, 0, false},
        {350, 120, {}, 300, 600, 3, 1, 2, true},
        {150, 150, {1}, 0, 300, 2, 1, 1, false},  // the first stage's total reads as the road's start
        {700, 320, {1, 2, 3}, 600, 0, 0, 2, 3, false},
        {350, 0, {1, 3}, 600, 0, 0, 0, 2, true},  // a received later stage does not stop the walk
    };
    Boot();
    SmallRoad();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hearts " << c.hearts);
        // The fields are set directly because the HeartNum setter adds to the total, which would
        // carry hearts from one case into the next.
        CurrencyData::GetInstance().heartNum = c.hearts;
        CurrencyData::GetInstance().growthOldHeart = c.oldHearts;
        growth().GrowthUnlock = c.received;
        EXPECT_EQ(growth().GetLastGrowthTotalLikes(), c.last);
        EXPECT_EQ(growth().GetTargetGrowthTotalLikes(), c.target);
        EXPECT_EQ(growth().GetTargetGrowthID(), c.targetID);
        EXPECT_EQ(growth().GetOldGrowthFlag(), c.oldFlag);
        EXPECT_EQ(growth().GetNewGrowthFlag(), c.newFlag);
        EXPECT_EQ(growth().GetGrowthReward(), c.reward);
    }
    // The last case's received list, stages 1 and 3, is still in force for these two calls.
    EXPECT_TRUE(growth().GetGrowthReward(600));
    EXPECT_FALSE(growth().GetGrowthReward(99));
}

TEST_F(GrowthDataTest, StageIsReceivedOnceWithItsDressesUnlockedAndMarkedNew) {
    Boot();
    auto& dress = DressData::GetInstance();
    ASSERT_FALSE(dress.GetDressForUnlock(71000554));
    // The suit is one string with ids parted by #, and each id is unlocked and marked new in that
    // order.
    growth().SaveGrowthUnlock(2, "71000554#71000604");
    EXPECT_TRUE(dress.GetDressForUnlock(71000554));
    EXPECT_TRUE(dress.GetDressForUnlock(71000604));
    EXPECT_EQ(dress.DressNewList, (std::vector<int>{71000554, 71000604}));

    // Emptied so that a second receipt of stage 2 would show up here if it marked the dresses
    // again.
    dress.DressNewList.clear();
    growth().SaveGrowthUnlock(2, "71000554#71000604");
    EXPECT_TRUE(dress.DressNewList.empty());
    EXPECT_EQ(save().ReadGlobleData<std::vector<int>>("Orvik_UnlockGrowthData", {}), (std::vector<int>{2}));

    Restart();
    EXPECT_EQ(growth().GrowthUnlock, (std::vector<int>{2}));
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000604));
    EXPECT_FALSE(growth().GrowupTableDic.empty());  // the shipped road loads
}

TEST_F(GrowthDataTest, HintFlagsAreShownOnceAndAPlayerPastTheStartGuideSkipsTheFirstNine) {
    Boot();
    auto& guide = GuideData::GetInstance();
    save().SaveGlobleData("Orvik_GuideHandTypeList", std::vector<int>{10});
    guide.Init();
    // The start guide is not yet passed, so the stored list is taken as it is, with nothing filled
    // in.
    EXPECT_EQ(guide.GuideTypeList, (std::vector<int>{10}));
    // GetShowGuide answers whether a hint was already shown, so it turns true only after
    // SaveGuideType. RewardSuit has the value 5, as the next checks show.
    EXPECT_FALSE(guide.GetShowGuide(GuideType::RewardSuit));
    guide.SaveGuideType(GuideType::RewardSuit);
    guide.SaveGuideType(GuideType::RewardSuit);
    EXPECT_TRUE(guide.GetShowGuide(5));
    EXPECT_EQ(save().ReadGlobleData<std::vector<int>>("Orvik_GuideHandTypeList", {}), (std::vector<int>{10, 5}));

    save().SaveGlobleData("Orvik_IsStartGuide", false);
    save().SaveGlobleData("Orvik_GuideHandTypeList", std::vector<int>{});
    // A new instance is needed so that the result comes from the save alone, not from the list
    // already in memory.
    GuideData::SetInstance(nullptr);
    GuideData::GetInstance().Init();
    EXPECT_EQ(GuideData::GetInstance().GuideTypeList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace

namespace {

TEST_F(GrowthDataTest, HandsBobPerStageUntilStoppedAndTheScreenDropsThemAll) {
    auto& h = Boot();
    engine::Node* hand1 = engine::Node::Create("hand1", h.find("CanvasRoot/Canvas"));
    engine::Node* hand2 = engine::Node::Create("hand2", h.find("CanvasRoot/Canvas"));
    hand1->SetActive(false);
    // The arguments after the node are the resting height and the stage that the bob is filed
    // under. Starting it also shows the hidden hand.
    growth().PlayHandAnim(hand1, 100, 1);
    growth().PlayHandAnim(hand2, 50, 2);
    EXPECT_TRUE(hand1->activeSelf());
    h.advance(0.2);
    EXPECT_NEAR(hand1->localPosition().y, 70, 0.5);  // the first move is down by 30
    // The hand hangs at 70 when it is restarted. The new bob's first move also ends at 100 - 30 =
    // 70, so the hand stays there.
    growth().PlayHandAnim(hand1, 100, 1);             // restarting does not leave two bobs fighting
    h.advance(0.1);
    EXPECT_NEAR(hand1->localPosition().y, 70, 0.5);  // the old bob would be climbing back by now

    growth().StopHandAnim(hand1, 1);
    EXPECT_FALSE(hand1->activeSelf());
    // Compared exactly, because a bob still running would move the hand within the half second.
    const float stopped = hand1->localPosition().y;
    h.advance(0.5);
    EXPECT_EQ(hand1->localPosition().y, stopped);
    growth().StopHandAnim(hand1, 7);  // no such stage: nothing happens

    // Ends the bobs of all stages at once. Unlike StopHandAnim it does not hide the hands: hand2
    // stays visible at the height it had reached.
    growth().CleanSequenceDic();
    EXPECT_FALSE(growth().GrowthSequenceDic.has_value());
    const float left = hand2->localPosition().y;
    h.advance(0.5);
    EXPECT_EQ(hand2->localPosition().y, left);
    EXPECT_TRUE(hand2->activeSelf());
}

}  // namespace
