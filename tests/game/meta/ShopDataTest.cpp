// The shop's data across launches on the fake clock: the day rollover and
// its offers, the daily and free gold ladders, bought products through the
// simulated store and their restore.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/SimStore.h"
#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/dress/DressData.h"
#include "game/meta/ShopData.h"
#include "sdk/controllers/PayController.h"
#include "tests/game/dress/GameFixture.h"

namespace {

constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kYearOneToUnix = 62135596800;
constexpr int64_t kStartUnix = 1767225600;  // the harness's 2026-01-01 00:00

class ShopDataTest : public dress_test::GameFixture {
protected:
    static ShopData& shop() { return ShopData::GetInstance(); }
    static TZ::LocalDataManager& save() { return TZ::LocalDataManager::Instance(); }
    static app::SimStore& store() { return dynamic_cast<app::SimStore&>(*TZ::PayController::Instance().payInstance); }
    // Buys as the shop's screens do: a one-time product's success is announced as Restore.
    static bool Buy(const std::string& id, bool oneTime = true) {
        bool paid = false;
        TZ::PayController::Instance().payInstance->Pay(
            [&paid, oneTime](const std::string& payID) {
                paid = true;
                if (oneTime) TZ::EventCenter::Broadcast(TZ::FrameEventType::Restore, payID);
            },
            id, "", "", 0);
        return paid;
    }
    // Quits and starts again after `seconds` of wall time.
    void LaunchLater(double seconds) {
        game->clock().AdvanceSeconds(seconds);
        Restart();
    }
};

TEST_F(ShopDataTest, FirstLaunchOfADayRollsTheOffersOverAndLaterLaunchesKeepThem) {
    testing_support::HarnessOptions options;
    options.startUnixMs = (kStartUnix + 13 * 3600) * 1000;  // 1 PM
    Boot(options);
    EXPECT_EQ(shop().NextDayTime, kStartUnix + kDay + kYearOneToUnix);  // the coming local midnight
    EXPECT_EQ(shop().loginDayNum, 1);
    EXPECT_EQ(shop().dailyGoldNum, 500);
    EXPECT_NE(shop().dailyDressID, 0);
    EXPECT_NE(shop().dailyGoldDressID, 0);
    EXPECT_NE(shop().dailyDressID, shop().dailyGoldDressID);
    EXPECT_TRUE(shop().interADCanShow);
    EXPECT_FALSE(shop().isShowInterGift);
    const int dress = shop().dailyDressID, goldDress = shop().dailyGoldDressID;
    shop().SavedailyGoldNum();
    shop().SaveFreeGoldNum();
    shop().SaveFreeGoldNum();

    LaunchLater(10 * 3600);  // 11 PM, same day
    EXPECT_EQ(shop().loginDayNum, 1);
    EXPECT_EQ(shop().dailyDressID, dress);
    EXPECT_EQ(shop().dailyGoldDressID, goldDress);
    EXPECT_EQ(shop().dailyGoldNum, 550);
    EXPECT_EQ(shop().freeGoldNum, 250);  // the countdown starts over at the day's full wait
    EXPECT_EQ(shop().freeGoldTime, 300);

    LaunchLater(2 * 3600);  // 1 AM the next day
    EXPECT_EQ(shop().loginDayNum, 2);
    EXPECT_EQ(shop().dailyGoldNum, 500);
    EXPECT_TRUE(shop().isShowInterGift);
    EXPECT_EQ(shop().freeAddNum, 0);
    EXPECT_EQ(shop().freeGoldNum, 150);  // recomputed for the new day
    EXPECT_EQ(shop().freeGoldTime, 180);
    EXPECT_EQ(save().ReadGlobleData("Orvik_FreeAddNum", -1), 0);
}

TEST_F(ShopDataTest, DailyAndFreeGoldClimbTheirLaddersAndStop) {
    Boot();
    std::vector<int> daily;
    for (int i = 0; i < 8; ++i) {
        daily.push_back(shop().dailyGoldNum);
        shop().SavedailyGoldNum();
    }
    EXPECT_EQ(daily, (std::vector<int>{500, 550, 600, 650, 700, 750, 800, 800}));
    EXPECT_EQ(save().ReadGlobleData("Orvik_DailyGoldNum", 0), 800);

    std::vector<std::pair<int, int>> free;  // gold, then the wait before the next claim
    for (int i = 0; i < 7; ++i) {
        const int gold = shop().freeGoldNum;
        shop().SaveFreeGoldNum();
        free.emplace_back(gold, shop().freeGoldTime);
    }
    EXPECT_EQ(free, (std::vector<std::pair<int, int>>{
                        {150, 240}, {200, 300}, {250, 360}, {300, 420}, {350, 480}, {400, 480}, {400, 480}}));
}

TEST_F(ShopDataTest, TheFreeGoldCountdownOpensTheClaimAndTheGiftOfferEndsAfterHalfAnHour) {
    auto& h = Boot();
    EXPECT_EQ(shop().freeGoldTime, 180);
    h.advance(178.5);
    EXPECT_FALSE(shop().freeGoldCanShow);
    h.advance(2);
    EXPECT_TRUE(shop().freeGoldCanShow);
    EXPECT_TRUE(shop().interADCanShow);
    h.advance(1800 - 180);
    EXPECT_FALSE(shop().interADCanShow);
    EXPECT_FALSE(shop().isADGiftCanShow);
}

TEST_F(ShopDataTest, EachProductIsGrantedOnceAndComesBackByRestore) {
    Boot();
    auto& dress = DressData::GetInstance();
    const int bundleDress = 71000304, giftDress = 71001405;
    ASSERT_FALSE(dress.GetDressForUnlock(bundleDress));
    for (const char* id : {"unlock_50_clothing", "remove_interstitial_ad", "special_gift", "unlock_50_clothing"})
        EXPECT_TRUE(Buy(id)) << id;
    EXPECT_TRUE(dress.GetDressForUnlock(bundleDress));
    EXPECT_TRUE(dress.GetDressForUnlock(giftDress));
    EXPECT_TRUE(shop().isRemoveInterstitialAD);
    EXPECT_EQ(shop().AllUnlockIAP, (std::vector<std::string>{"unlock_50_clothing", "remove_interstitial_ad", "special_gift"}));
    EXPECT_TRUE(Buy("buy_few_coin", false));  // gold packs are neither kept nor owned
    EXPECT_EQ(store().Owned(), shop().AllUnlockIAP);

    // A new phone: the game's save is gone, the store account is not.
    save().DelGlobleKey("Orvik_IAPUnlockData");
    save().DelGlobleKey("Orvik_UnLockDressData");
    Restart();
    EXPECT_FALSE(shop().isRemoveInterstitialAD);
    EXPECT_FALSE(DressData::GetInstance().GetDressForUnlock(giftDress));
    TZ::PayController::Instance().payInstance->RestorePurchases();
    EXPECT_EQ(shop().AllUnlockIAP, store().Owned());
    EXPECT_TRUE(shop().isRemoveInterstitialAD);
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(bundleDress));
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(giftDress));
}

TEST_F(ShopDataTest, FailedCancelledAndUnknownPurchasesGrantNothing) {
    auto& h = Boot();
    store().Script({app::SimStore::Outcome::Fail, app::SimStore::Outcome::Cancel});
    EXPECT_FALSE(Buy("remove_interstitial_ad"));
    EXPECT_FALSE(Buy("unlock_50_clothing"));
    EXPECT_FALSE(Buy("no_such_product"));
    TZ::EventCenter::Broadcast(TZ::FrameEventType::Restore, std::string("no_such_product"));
    EXPECT_TRUE(h.logs().Contains("no_such_product"));
    EXPECT_TRUE(shop().AllUnlockIAP.empty());
    EXPECT_FALSE(shop().isRemoveInterstitialAD);
    EXPECT_TRUE(store().Owned().empty());
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "SimStore" / "account.json"));
}

// One launch under a clock a year ahead leaves a next day a year away; the
// clock back right, the next launch rolls the day over instead of keeping
// the offers for a year. Launches within the day still keep them.
TEST_F(ShopDataTest, ANextDayMoreThanADayAheadIsAClockThatWentBackAndRollsOverToday) {
    testing_support::HarnessOptions options;
    options.startUnixMs = (kStartUnix + 13 * 3600) * 1000;  // 1 PM
    Boot(options);
    const struct {
        const char* name;
        double move;     // seconds the clock moves before the launch
        int loginDays;   // after that launch
    } cases[] = {
        {"a year ahead", 365.0 * kDay, 2},
        {"back to the real day", -365.0 * kDay, 3},
        {"an hour later the same day", 3600, 3},
        {"back two hours, same day", -2 * 3600, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shop().SavedailyGoldNum();  // a claim today: 550 until the day rolls over
        LaunchLater(c.move);
        EXPECT_EQ(shop().loginDayNum, c.loginDays);
        EXPECT_LE(shop().NextDayTime - ShopData::LocalSecondsNow(), kDay);
    }
    EXPECT_EQ(shop().dailyGoldNum, 600);  // the last two launches kept the day and its two claims
}

// A daily dress that became owned before it was claimed (won elsewhere)
// gives way to an unowned one when the shop shows it.
TEST_F(ShopDataTest, ADailyDressOwnedBeforeItsClaimGivesWayToAnUnownedOne) {
    Boot();
    auto& dress = DressData::GetInstance();
    const int drawn = shop().dailyDressID, goldDrawn = shop().dailyGoldDressID;
    ASSERT_NE(drawn, 0);
    dress.SaveUnlockDressItem(drawn);
    dress.SaveUnlockDressItem(goldDrawn);
    TZ::PanelController::Instance().Open("ShopPanel");
    game->advance(0.5);
    for (int id : {shop().dailyDressID, shop().dailyGoldDressID}) {
        EXPECT_NE(id, drawn);
        EXPECT_NE(id, goldDrawn);
        if (id != 0) {
            EXPECT_FALSE(dress.GetDressForUnlock(id)) << id;
        }
    }
    EXPECT_NE(shop().dailyDressID, shop().dailyGoldDressID);
    EXPECT_EQ(save().ReadGlobleData("Orvik_DailyDressNum", -1), shop().dailyDressID);
    EXPECT_EQ(save().ReadGlobleData("Orvik_DressGoldNum", -1), shop().dailyGoldDressID);
}

}  // namespace
