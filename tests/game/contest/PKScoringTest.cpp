// Scoring a contest in a started game with the shipped wardrobe and score
// tables: the player's groups and theme bonus, the opponent's level and
// outfit, the theme dress, the pet gifts and the result.
#include <gtest/gtest.h>

#include "game/dress/DressData.h"
#include "game/meta/GuideManager.h"
#include "tests/game/contest/ContestFixture.h"

namespace contest_test {
namespace {

using B = BigEquipType;

class Scoring : public ContestFixture {
protected:
    void SetUp() override {
        ContestFixture::SetUp();
        BootContest();
        DressData::GetInstance().DressFuncType = OpenDressType::PK;
    }
    static int Worn(const ZafirelData& data, B big) {
        if (!data.DressBodyDataDic) return 0;
        auto it = data.DressBodyDataDic->find(big);
        return it == data.DressBodyDataDic->end() || it->second.empty() ? 0 : it->second.begin()->second;
    }
};

// Scene 1 (Garden Party) takes 71000403 as a bonus dress. The player wears
// free hair, face, mouth and that dress, and paid shoes and head accessory:
// group 0 = 10 (base) + 21 + 15 + 10, groups 1 to 3 = trunc(30 x 1.05) = 31.
// The opponent (level 1, first row, paid pick: the dress) scores
// 55 / 60 / 25 / 27 and swaps in the scene's dress for 5 more.
TEST_F(Scoring, AFullContestScoresBothSidesAndDecidesTheWinner) {
    pk().GetNowSceneID();
    ASSERT_EQ(pk().pksceneID, 1);
    draws.Script({0, 3, 0, 2, 2});  // row, paid pick, theme dress, reveal animations
    pk().SavePlayDressData(Outfit({71000201, 71000301, 71001701, 71000403, 71000804, 71000905}));

    EXPECT_EQ(pk().PlayerScoreList, (std::vector<int>{56, 31, 31, 31}));
    EXPECT_EQ(pk().PlayerBonus, 5);
    EXPECT_EQ(pk().PlayerAddScore, 0);
    EXPECT_EQ(pk().PlayerAllScore, 154);

    EXPECT_EQ(pk().NPCScoreList, (std::vector<int>{55, 60, 25, 27}));
    EXPECT_EQ(pk().NPCBonus, 5);
    EXPECT_EQ(pk().NPCAddScore, 0);
    EXPECT_EQ(pk().NPCAllScore, 172);
    EXPECT_EQ(Worn(pk().NPCBodyData, B::Dress), 71000403);  // the scene's dress replaced the paid one
    for (B big : {B::Hair, B::Face, B::Mouth, B::Socks, B::Shoes, B::Headacc, B::Jewels})
        EXPECT_NE(Worn(pk().NPCBodyData, big), 0) << static_cast<int>(big);
    EXPECT_EQ(Worn(pk().NPCBodyData, B::shirt), 0);

    EXPECT_FALSE(pk().isPlayerWin);
    EXPECT_EQ(pk().playerAniName, "interactive3");
    EXPECT_EQ(pk().npcAniName, "interactive4");
    EXPECT_TRUE(draws.Exhausted());
}

TEST_F(Scoring, ScoringTheSameOutfitTwiceGivesTheSameNumbers) {
    pk().GetNowSceneID();
    pk().ScoreMagnification = 0.1f;
    pk().ScoreMagnificationUpperLimit = 100;
    pk().NpcScoreMagnification = 0.1f;
    pk().NpcScoreMagnificationUpperLimit = 100;
    const ZafirelData outfit = Outfit({71000201, 71000403, 71000804});
    pk().SavePlayDressData(outfit);
    const int player = pk().PlayerAllScore, npc = pk().NPCAllScore, bonus = pk().PlayerBonus;
    const auto groups = pk().PlayerScoreList;
    pk().SavePlayDressData(outfit);
    EXPECT_EQ(pk().PlayerAllScore, player);
    EXPECT_EQ(pk().NPCAllScore, npc);
    EXPECT_EQ(pk().PlayerBonus, bonus);
    EXPECT_EQ(pk().PlayerScoreList, groups);
}

TEST_F(Scoring, PetGiftsRaiseThePlayerAndLowerTheOpponentRoundedAndCapped) {
    pk().GetNowSceneID();
    const ZafirelData outfit = Outfit({71000201, 71000301, 71001701, 71000403, 71000804, 71000905});  // 154 before the pet
    const struct {
        float factor;
        int limit, expected;
    } cases[] = {{0.1f, 100, 15}, {0.1f, 12, 12}, {0.f, 0, 0}, {0.25f, 0, 0}};
    for (const auto& c : cases) {
        pk().ScoreMagnification = c.factor;
        pk().ScoreMagnificationUpperLimit = c.limit;
        pk().NpcScoreMagnification = c.factor;
        pk().NpcScoreMagnificationUpperLimit = c.limit;
        draws.Script({0, 3, 0});
        pk().SavePlayDressData(outfit);
        EXPECT_EQ(pk().PlayerAddScore, c.expected) << c.factor << "#" << c.limit;
        EXPECT_EQ(pk().PlayerAllScore, 154 + c.expected);
        // 172 x 0.1 = 17.2 -> 17, capped like the player's gift.
        const int npcCut = std::min(c.factor == 0.1f ? 17 : 0, c.limit);
        EXPECT_EQ(pk().NPCAddScore, -npcCut) << c.factor << "#" << c.limit;
        EXPECT_EQ(pk().NPCAllScore, 172 - npcCut);
    }
}

TEST_F(Scoring, PaidItemsAndWornCategoriesChooseTheOpponentLevel) {
    // One opponent row per level, told apart by the one category it wears.
    SetNpcRows({{1, "a#9", 0}, {2, "b#12", 0}, {3, "c#13", 0}, {4, "d#14", 0}});
    const struct {
        std::initializer_list<int> outfit;
        B worn;
    } cases[] = {
        {{71000401}, B::Headacc},                                  // a dress: level 1
        {{71000551, 71000601}, B::Glasses},                        // shirt and skirt: 2
        {{71000551, 71001131}, B::Jewels},                         // shirt and pants: 3
        {{71000601}, B::Jewels},                                   // a skirt alone: 3
        {{71000401, 71000204, 71000304, 71000804}, B::Headacc},    // three paid items: still 1
        {{71000401, 71000204, 71000304, 71000804, 71000703}, B::Bag},  // four paid, even with a dress: 4
    };
    for (const auto& c : cases) {
        pk().SavePlayDressData(Outfit(c.outfit));
        EXPECT_NE(Worn(pk().NPCBodyData, c.worn), 0) << "expected category " << static_cast<int>(c.worn);
        EXPECT_EQ(pk().NPCBodyData.DressBodyDataDic->size(), 1u);
    }
}

TEST_F(Scoring, TheOpponentsThemeDressEarnsFivePerTargetCategory) {
    pk().pksceneID = 2;  // School Day: shirt 71000552, skirt 71000602, socks 71000701, bag 71001403
    const struct {
        const char* mustWear;
        int bonus;
        B swapped;
        int dress;
    } cases[] = {
        {"x#5#11#6", 15, B::shirt, 71000552},  // shirt, pants and skirt: one swap, three targets
        {"x#5#6", 10, B::shirt, 71000552},
        {"x#5", 5, B::shirt, 71000552},
        {"x#4", 0, B::Dress, 0},               // no dress among the scene's items
        {"x#6#11", 0, B::skirt, 0},            // neither dress nor shirt: no target
    };
    for (const auto& c : cases) {
        SetNpcRows({{3, c.mustWear, 0}});
        pk().SavePlayDressData(Outfit({71000601}));
        EXPECT_EQ(pk().NPCBonus, c.bonus) << c.mustWear;
        const int base = pk().NPCScoreList[0] + pk().NPCScoreList[1] + pk().NPCScoreList[2] + pk().NPCScoreList[3];
        EXPECT_EQ(pk().NPCAllScore, base + c.bonus) << c.mustWear;
        if (c.dress) { EXPECT_EQ(Worn(pk().NPCBodyData, c.swapped), c.dress) << c.mustWear; }
    }
}

TEST_F(Scoring, OpponentRowsThatCannotBeDressedFallBackSafely) {
    // No row of level 3: the tutorial outfit, scored without the factor:
    // 10 + hair 20 + face 15 + mouth 10 / shirt 18 / pants 18 + shoes 15 / 0.
    SetNpcRows({{1, "a#9", 0}});
    pk().SavePlayDressData(Outfit({71000601}));
    EXPECT_EQ(pk().NPCScoreList, (std::vector<int>{55, 18, 33, 0}));
    EXPECT_EQ(pk().NPCAllScore, 106);
    EXPECT_EQ(Worn(pk().NPCBodyData, B::shirt), 71000553);
    EXPECT_EQ(pk().NPCBonus, 0);

    // Paid picks but no category to wear: only the base points.
    SetNpcRows({{3, "nothing", 3}});
    pk().SavePlayDressData(Outfit({71000601}));
    EXPECT_EQ(pk().NPCScoreList, (std::vector<int>{10, 0, 0, 0}));
    EXPECT_EQ(pk().NPCAllScore, 10);
}

TEST_F(Scoring, DuringTheContestTutorialTheOpponentWearsTheStartingOutfit) {
    GuideManager::GetInstance().CompleteGuide(GuideConst::DressUp);
    ASSERT_TRUE(GuideManager::GetInstance().CheckCurrentGuide(GuideConst::PK));
    pk().GetNowSceneID();
    pk().SavePlayDressData(Outfit({71000201, 71000403}));
    // 10 + hair 20 + face 15 + mouth 10 / shirt 18 / pants 18 + shoes 15 / 0; no factor, no theme dress.
    EXPECT_EQ(pk().NPCScoreList, (std::vector<int>{55, 18, 33, 0}));
    EXPECT_EQ(pk().NPCAllScore, 106);
    EXPECT_EQ(pk().NPCBonus, 0);
    EXPECT_EQ(Worn(pk().NPCBodyData, B::shirt), 71000553);
    EXPECT_EQ(Worn(pk().NPCBodyData, B::Pants), 71001135);
    EXPECT_EQ(pk().NPCBodyData.FrontHairColor, "FFFFFF");  // the tutorial opponent keeps plain hair
}

TEST_F(Scoring, APaidPickOfACategoryWithoutPaidItemsAddsNothing) {
    // Every paid mouth is switched off: the paid pick finds no dress.
    for (int id : {71001704, 71001705}) DressData::GetInstance().DressUpTableDic.Find(id)->isActive = false;
    SetNpcRows({{3, "x#17#2", 1}});
    draws.Script({0, 0});  // the row, then the paid pick: mouth
    pk().SavePlayDressData(Outfit({71000601}));
    EXPECT_EQ(Worn(pk().NPCBodyData, B::Mouth), 0);
    EXPECT_EQ(pk().NPCScoreList, (std::vector<int>{10 + 20, 0, 0, 0}));
}

TEST_F(Scoring, ATieGoesToThePlayerWithFiveMorePoints) {
    const struct {
        int player, npc;
        bool win;
        int playerTotal, firstGroup;
    } cases[] = {{100, 100, true, 105, 45}, {101, 100, true, 101, 40}, {99, 100, false, 99, 40}};
    for (const auto& c : cases) {
        pk().PlayerScoreList = {40, 20, 20, 20};
        pk().PlayerAllScore = c.player;
        pk().NPCAllScore = c.npc;
        pk().CalculateOverType();
        EXPECT_EQ(pk().isPlayerWin, c.win) << c.player;
        EXPECT_EQ(pk().PlayerAllScore, c.playerTotal) << c.player;
        EXPECT_EQ(pk().PlayerScoreList[0], c.firstGroup) << c.player;
        EXPECT_NE(pk().playerAniName, pk().npcAniName);
    }
}

TEST_F(Scoring, ThemeItemsCountOnlyWhileDressingForTheContest) {
    pk().pksceneID = 1;
    EXPECT_TRUE(pk().GetDressidForScene(71000403));
    EXPECT_FALSE(pk().GetDressidForScene(71000401));
    EXPECT_EQ(DressData::GetInstance().BonusDressForScene(), (std::vector<int>{71000403, 71000902, 71001501}));
    DressData::GetInstance().DressFuncType = OpenDressType::Dress;
    EXPECT_FALSE(pk().GetDressidForScene(71000403));
    pk().SavePlayDressData(Outfit({71000403}));
    EXPECT_EQ(pk().PlayerBonus, 0);
}

}  // namespace
}  // namespace contest_test
