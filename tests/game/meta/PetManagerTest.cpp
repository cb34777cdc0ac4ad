// Owned pets taking turns, their gifts in the contest sums, and receipts.
#include <gtest/gtest.h>

#include "framework/events/EventCenter.h"
#include "framework/save/LocalDataManager.h"
#include "game/dress/DressData.h"
#include "game/meta/PetGift.h"
#include "game/meta/PetManager.h"
#include "tests/game/contest/ContestFixture.h"

namespace contest_test {
namespace {

// Table/Pet: 1 Mochi (score 0.1#30), 2 Biscuit (gold 0.2#50), 3 Clover (NPC 0.15#25).
class Pets : public ContestFixture {
protected:
    static PetManager& pets() { return PetManager::GetInstance(); }
    // 0 stands for no pet being out, as the table's IDs start at 1.
    static int Current() { return pets().Pet ? pets().Pet->Data.ID : 0; }
    static void ContestEnds() { TZ::EventCenter::Broadcast(EventType::PkEnd); }
    // Writes the save directly, past the running manager, so it takes effect with the next
    // RestartContest. The IDs are not checked here, which lets a test save a pet that has no table
    // row.
    static void SaveOwned(std::vector<int> ids, int index) {
        std::vector<PetInfo> list;
        for (int id : ids) list.push_back({id, 1});
        TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_PetList", list);
        TZ::LocalDataManager::Instance().SaveGlobleData("Orvik_PetIndex", index);
    }
};

TEST_F(Pets, OwnedPetsTakeTurnsAfterEveryContestAndAcrossARestart) {
    BootContest();
    EXPECT_EQ(Current(), 0);
    pets().UnlockPet(1);
    pets().UnlockPet(2);
    pets().UnlockPet(3);
    EXPECT_EQ(Current(), 3);  // the newest comes out
    // PetIndex is the list position of the pet that comes next, not of the one that is out. Pet 3
    // sits at position 2, the last, so the next turn wraps round to 0.
    EXPECT_EQ(pets().PetIndex, 0);
    ContestEnds();
    EXPECT_EQ(Current(), 1);
    ContestEnds();
    EXPECT_EQ(Current(), 2);
    RestartContest();  // the saved index names the next pet: a restart moves the turn on
    EXPECT_EQ(Current(), 3);
    ContestEnds();
    EXPECT_EQ(Current(), 1);
    pets().ChoosePet();  // the home screen's pet button
    EXPECT_EQ(Current(), 2);
}

TEST_F(Pets, ASavedTurnStartsWithThePetItNames) {
    BootContest();
    SaveOwned({1, 2, 3}, 1);
    RestartContest();
    // Positions count from 0, so a saved 1 names the second entry, pet 2. Bringing it out moves
    // the index on to 2.
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(pets().PetIndex, 2);
    ContestEnds();
    EXPECT_EQ(Current(), 3);
    ContestEnds();
    EXPECT_EQ(Current(), 1);

    SaveOwned({1, 2, 3}, 7);  // beyond the list: the first pet
    RestartContest();
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(pets().PetIndex, 1);
}

TEST_F(Pets, APetWithoutATableRowIsPassedOver) {
    BootContest();
    // Position 1 holds 99, which has no row, so the turn goes on to position 2 and pet 3 comes
    // out. Later turns step over it in the same way, from pet 1 straight to pet 3.
    SaveOwned({1, 99, 3}, 1);
    RestartContest();
    EXPECT_EQ(Current(), 3);
    ContestEnds();
    EXPECT_EQ(Current(), 1);
    ContestEnds();
    EXPECT_EQ(Current(), 3);
    // With no usable entry in the list, the search ends without a pet instead of going round for
    // ever.
    SaveOwned({99}, 0);
    RestartContest();
    EXPECT_EQ(Current(), 0);
}

TEST_F(Pets, TheContestSumsHoldExactlyTheCurrentPetsGift) {
    BootContest();
    struct Sums {
        float gold, score, npc;
        int goldLimit, scoreLimit, npcLimit;
    };
    // Returns a copy of the six fields, so a Sums taken earlier does not follow later changes and
    // has to be taken again.
    auto sums = [] {
        const PKData& p = pk();
        return Sums{p.GoldMagnification,          p.ScoreMagnification,          p.NpcScoreMagnification,
                    p.GoldMagnificationUpperLimit, p.ScoreMagnificationUpperLimit, p.NpcScoreMagnificationUpperLimit};
    };
    pets().UnlockPet(1);
    Sums s = sums();
    EXPECT_FLOAT_EQ(s.score, 0.1f);
    EXPECT_EQ(s.scoreLimit, 30);
    EXPECT_EQ(s.gold + s.npc, 0.f);
    // The turn comes back to the same pet, so its gift has to be taken off before it is added
    // again. Without that, two contests would leave a factor of 0.3 and a limit of 90.
    ContestEnds();  // one pet: it stays out and its gift counts once
    ContestEnds();
    EXPECT_FLOAT_EQ(sums().score, 0.1f);
    EXPECT_EQ(sums().scoreLimit, 30);

    // The newly received pet replaces the one that was out. The old gift must leave both its
    // factor and its limit at zero, while the new one fills a different pair.
    pets().UnlockPet(2);
    s = sums();
    EXPECT_EQ(s.score, 0.f);
    EXPECT_EQ(s.scoreLimit, 0);
    EXPECT_FLOAT_EQ(s.gold, 0.2f);
    EXPECT_EQ(s.goldLimit, 50);
    pets().UnlockPet(3);
    s = sums();
    EXPECT_EQ(s.gold, 0.f);
    EXPECT_FLOAT_EQ(s.npc, 0.15f);
    EXPECT_EQ(s.npcLimit, 25);
    pets().RetractPet();
    s = sums();
    EXPECT_EQ(s.gold + s.score + s.npc, 0.f);
    EXPECT_EQ(s.goldLimit + s.scoreLimit + s.npcLimit, 0);
}

TEST_F(Pets, GiftParametersReadFactorAndLimit) {
    BootContest();
    // The text before the # is the factor and the text after it the limit. Each part is read on
    // its own: "0.2#x" keeps the factor 0.2 with a limit of 0, and "abc#30" keeps the limit 30
    // with a factor of 0. Without a # the limit is 0.
    const struct {
        const char* param;
        float factor;
        int limit;
    } cases[] = {{"0.1#30", 0.1f, 30}, {"1.5#7", 1.5f, 7}, {"abc#30", 0, 30}, {"0.2#x", 0.2f, 0}, {"0.5", 0.5f, 0}, {"", 0, 0}};
    for (const auto& c : cases) {
        PetJsonObject row;
        row.GiftType = PetGiftType::PKAddScore;
        row.GiftParam = c.param;
        PetGiftParam gift(row);
        EXPECT_FLOAT_EQ(gift.magnification, c.factor) << c.param;
        EXPECT_EQ(gift.magnificationUpperLimit, c.limit) << c.param;
    }
    // A row left at its defaults carries no gift, and the result is null rather than an empty gift
    // object.
    PetJsonObject none;
    EXPECT_EQ(MakePetGift(none), nullptr);
}

TEST_F(Pets, AContestWithAPetAddsTheRoundedCappedGift) {
    BootContest();
    DressData::GetInstance().DressFuncType = OpenDressType::PK;
    pk().GetNowSceneID();
    // 154 for the player and 172 for the opponent without a pet.
    const ZafirelData outfit = Outfit({71000201, 71000301, 71001701, 71000403, 71000804, 71000905});
    pets().UnlockPet(1);  // score 0.1, limit 30: 15.4 -> 15
    // The same draws are scripted before both contests, which keeps the opponent at 172 and leaves
    // the pet's gift as the one difference.
    draws.Script({0, 3, 0});
    pk().SavePlayDressData(outfit);
    EXPECT_EQ(pk().PlayerAddScore, 15);
    // 154 + 15 = 169, still below the opponent's 172.
    EXPECT_EQ(pk().PlayerAllScore, 169);
    EXPECT_EQ(pk().NPCAddScore, 0);

    pets().UnlockPet(3);  // NPC 0.15, limit 25: 25.8 -> 26, capped at 25
    draws.Script({0, 3, 0});
    pk().SavePlayDressData(outfit);
    EXPECT_EQ(pk().PlayerAddScore, 0);
    // This pet's gift is taken off the opponent's score, so it is stored as a negative number: 172
    // - 25 = 147. The player's plain 154 now wins, where it would lose without the pet.
    EXPECT_EQ(pk().NPCAddScore, -25);
    EXPECT_EQ(pk().NPCAllScore, 147);
    EXPECT_TRUE(pk().isPlayerWin);
}

TEST_F(Pets, AReceiptIsSavedOnceAndItsRewardPaidOnce) {
    auto& game = BootContest();
    int chosen = 0, retracted = 0;
    TZ::CallBack<std::shared_ptr<PetEntity>> onChoose;
    // Adds one for a broadcast that carries a pet and nothing for one with null.
    onChoose.invoke = [&](const std::shared_ptr<PetEntity>& pet) { chosen += pet != nullptr; };
    TZ::EventCenter::AddListener(EventType::ChoosePet, onChoose);
    TZ::CallBack<> onRetract;
    onRetract.invoke = [&] { ++retracted; };
    TZ::EventCenter::AddListener(EventType::RetractPet, onRetract);

    // An hour's offset makes local time differ from UTC, so a receipt stamped in UTC would miss
    // the expected value by an hour.
    game.clock().SetLocalOffsetSeconds(3600);
    const int64_t localMs = game.clock().NowUnixMs() + 3600 * 1000;
    pets().UnlockPet(2);
    const int64_t firstTicks = pets().GetPetInfo(2)->ReveiveTicks;
    EXPECT_EQ(firstTicks, 621355968000000000LL + localMs * 10000);  // local time, ticks since the year 1
    pets().UnlockPet(1);
    // A day passes first, so a receipt stamped again would show up as a different tick count.
    game.clock().AdvanceSeconds(86400);
    pets().UnlockPet(2);  // already owned: nothing changes
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(pets().PetList.size(), 2u);
    EXPECT_EQ(pets().GetPetInfo(2)->ReveiveTicks, firstTicks);
    // The two real unlocks each bring a pet out. The single retraction is pet 2 making way for pet
    // 1; the repeated unlock broadcasts neither event.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(retracted, 1);

    // The first call pays and marks the receipt, so the second is refused.
    EXPECT_TRUE(pets().TakeReceiveReward(2));
    EXPECT_FALSE(pets().TakeReceiveReward(2));
    EXPECT_FALSE(pets().TakeReceiveReward(3));  // never received
    EXPECT_TRUE(pets().CheckUnlockPet(1));
    EXPECT_FALSE(pets().CheckUnlockPet(3));
    EXPECT_EQ(pets().GetPetInfo(3), nullptr);
    EXPECT_EQ(pets().GetPetData(99), nullptr);

    RestartContest();
    EXPECT_EQ(pets().PetList.size(), 2u);
    // The stamp comes back from the save unchanged, so loading the list does not renew a receipt.
    EXPECT_EQ(pets().GetPetInfo(2)->ReveiveTicks, firstTicks);
}

}  // namespace
}  // namespace contest_test
