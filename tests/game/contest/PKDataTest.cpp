// The contest's lasting state in a started game: the scene sequence with
// its special scenes, the saved flags and counters across restarts, the
// score table choice, the music rotation, the clock and a new opponent.
#include <gtest/gtest.h>

#include "framework/save/LocalDataManager.h"
#include "game/dress/ConstClass.h"
#include "tests/game/contest/ContestFixture.h"

namespace contest_test {
namespace {

class ContestState : public ContestFixture {
protected:
    static TZ::LocalDataManager& save() { return TZ::LocalDataManager::Instance(); }
    // The scenes of `n` contests in a row.
    static std::vector<int> NextScenes(int n) {
        std::vector<int> scenes;
        for (int i = 0; i < n; ++i) {
            pk().GetNowSceneID();
            scenes.push_back(pk().pksceneID);
        }
        return scenes;
    }
};

// Scenes 5 and 6 are special: they play only once unlocked.
TEST_F(ContestState, TheSceneWalkSkipsLockedSpecialScenesUntilOneIsUnlocked) {
    BootContest();
    SetGlobal("secen_sequence", "1#5#2");
    EXPECT_EQ(NextScenes(4), (std::vector<int>{1, 2, 1, 2}));
    pk().UnlockScene(5);
    EXPECT_EQ(NextScenes(4), (std::vector<int>{5, 2, 1, 5}));
    pk().UnlockScene(5);  // already unlocked: the sequence goes on
    EXPECT_EQ(NextScenes(1), (std::vector<int>{2}));
    EXPECT_EQ(save().ReadGlobleData<std::vector<int>>(ConstClass::PKUnlockSceneList, {}), (std::vector<int>{5}));

    // The flag and the unlocked scenes survive a restart.
    RestartContest();
    SetGlobal("secen_sequence", "1#5#2");
    EXPECT_EQ(NextScenes(3), (std::vector<int>{1, 5, 2}));
}

TEST_F(ContestState, TheSceneWalkWrapsAndNeverRunsOffTheSequence) {
    BootContest();
    const struct {
        const char* sequence;
        std::vector<int> scenes;
    } cases[] = {
        {"1#2#5", {1, 2, 1, 2}},  // a locked last entry wraps to the first
        {"5#1#6", {1, 1, 1}},
        {"5#6", {5, 6, 5}},       // nothing playable: the entries in turn
        {"3", {3, 3}},
    };
    for (const auto& c : cases) {
        SetGlobal("secen_sequence", c.sequence);
        pk().pksceneFlag = 0;
        EXPECT_EQ(NextScenes(static_cast<int>(c.scenes.size())), c.scenes) << c.sequence;
    }
}

TEST_F(ContestState, ASavedSceneFlagBeyondTheSequenceStartsOver) {
    BootContest();
    save().SaveGlobleData(ConstClass::PKSceneFlag, 9);
    RestartContest();
    EXPECT_EQ(pk().pksceneFlag, 0);
    EXPECT_EQ(NextScenes(2), (std::vector<int>{1, 2}));  // shipped sequence 1#5#2#6#3#4
    EXPECT_EQ(save().ReadGlobleData(ConstClass::PKSceneFlag, -1), 3);
}

TEST_F(ContestState, ScoresComeFromTheNewPlayerTableUntilAGrowthStageIsReceived) {
    BootContest();
    EXPECT_EQ(pk().GetScoreForID(2)->coinCost, 120);  // "Table/score_new"
    save().SaveGlobleData(ConstClass::UnlockGrowthData, std::vector<int>{1});
    RestartContest();
    EXPECT_EQ(pk().GetScoreForID(2)->coinCost, 200);  // "Table/score"
}

TEST_F(ContestState, MusicRotatesThroughFourPiecesAcrossLaunches) {
    BootContest();
    EXPECT_EQ(pk().GetPkBgm(), "pkbgm1");
    EXPECT_EQ(pk().GetPkBgm(), "pkbgm2");
    EXPECT_EQ(pk().GetPkBgm(), "pkbgm3");
    RestartContest();
    EXPECT_EQ(pk().GetPkBgm(), "pkbgm4");
    EXPECT_EQ(pk().GetPkBgm(), "pkbgm1");
}

TEST_F(ContestState, PlainGoldClaimsAreCountedUntilTheVideoIsWatched) {
    BootContest();
    pk().AddDoubleGoldNum();
    pk().AddDoubleGoldNum();
    RestartContest();
    EXPECT_EQ(pk().DoubleGoldNum, 2);
    pk().ResetDoubleGoldNum();
    RestartContest();
    EXPECT_EQ(pk().DoubleGoldNum, 0);
}

TEST_F(ContestState, TheContestClockCountsSecondsOnceHoweverOftenItStarts) {
    auto& game = BootContest();
    pk().StartPKTimeUp();
    pk().StartPKTimeUp();
    game.advance(3.01);
    EXPECT_EQ(pk().PKNowTime, 3);
    pk().StopPKTimeUp();
    EXPECT_EQ(pk().PKNowTime, 0);
    game.advance(2);
    EXPECT_EQ(pk().PKNowTime, 0);

    pk().PKAllTime = 7;
    game.focus(false);
    EXPECT_EQ(pk().PKAllTime, 0);
}

TEST_F(ContestState, ANewOpponentGetsANameAHeadAndTheNextScene) {
    BootContest();
    draws.Script({11, 22});
    pk().NPCBodyData.RoleName = "old";
    pk().CreateNPCData();
    EXPECT_EQ(pk().NPCBodyData.RoleName, "Maya");  // row 11 of 12: the last row is never drawn
    EXPECT_EQ(pk().NPCHeadID, 22);
    EXPECT_EQ(pk().pksceneID, 1);

    pk().PlayerAllScore = 120;
    pk().PlayerScoreList = {1, 2, 3, 4};
    pk().NPCBonus = 5;
    pk().CleanPKData();
    EXPECT_EQ(pk().PlayerAllScore, 0);
    EXPECT_TRUE(pk().PlayerScoreList.empty());
    EXPECT_EQ(pk().NPCBonus, 0);
    EXPECT_TRUE(pk().NPCBodyData.RoleName.empty());
}

}  // namespace
}  // namespace contest_test
