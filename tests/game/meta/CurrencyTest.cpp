// Gold and hearts in a started game: first start, the adding setters, the
// pending contest reward cut into pieces, committing it, and the debug panel.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "framework/events/EventCenter.h"
#include "framework/save/LocalDataManager.h"
#include "game/contest/PKData.h"
#include "game/dress/GameData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/LuckyWheelManager.h"
#include "game/meta/ShopData.h"
#include "platform/engine/Node.h"
#include "tests/game/dress/GameFixture.h"

namespace {

// Adds direct access to the purse, a reader for saved keys and two event counters to the
// started-game fixture. The counters are members, so every test begins with both at 0.
class CurrencyTest : public dress_test::GameFixture {
protected:
    // Tests write isPlayerWin and DoubleGoldNum straight into the PKData singleton, so it is
    // dropped after the base teardown and the next test can't inherit an outcome.
    void TearDown() override {
        dress_test::GameFixture::TearDown();
        PKData::SetInstance(nullptr);
    }
    static CurrencyData& currency() { return CurrencyData::GetInstance(); }
    // The default of -1 tells a key that was never written from one saved as 0.
    static int Saved(const char* key) { return TZ::LocalDataManager::Instance().ReadGlobleData(key, -1); }
    // Counts broadcasts of one game event.
    struct EventCount {
        int n = 0;
        void Hit() { ++n; }
    };
    // The listener is registered with the address of count, so the counter has to outlive every
    // broadcast the test causes. The fixture members do.
    static void Listen(EventType event, EventCount& count) { TZ::EventCenter::AddListener(event, &count, &EventCount::Hit); }
    EventCount goldTexts, redPoints;
};

TEST_F(CurrencyTest, FirstStartGiftThenSettersAddGoldAndHeartsButAssignTheShownHeartTotal) {
    Boot();
    EXPECT_EQ(currency().GoldNum(), 800);
    EXPECT_EQ(currency().HeartNum(), 0);
    EXPECT_EQ(currency().GrowthOldHeart(), 0);
    Listen(EventType::UpdateGoldText, goldTexts);

    // The gold and heart setters add their argument: 800 - 50 = 750 and 0 + 30 + 12 = 42.
    // GrowthOldHeart assigns instead, so the later 25 replaces 40.
    currency().GoldNum(-50);
    currency().HeartNum(30);
    currency().HeartNum(12);
    currency().GrowthOldHeart(40);
    currency().GrowthOldHeart(25);
    // One broadcast for five setter calls: only the gold change raises UpdateGoldText.
    EXPECT_EQ(goldTexts.n, 1);
    EXPECT_EQ(Saved("Orvik_GoldNum"), 750);
    EXPECT_EQ(Saved("Orvik_HeartNum"), 42);
    EXPECT_EQ(Saved("Orvik_GrowthOldHeart"), 25);

    // After the restart the values have to come from the save, and 750 rather than 800 shows that
    // the first-start gift is not given again.
    Restart();
    EXPECT_EQ(currency().GoldNum(), 750);
    EXPECT_EQ(currency().HeartNum(), 42);
    EXPECT_EQ(currency().GrowthOldHeart(), 25);
}

// A win cuts the amount into ten pieces and a loss cuts gold into five. Division is whole and the
// last piece takes the remainder: 95 won gives nine pieces of 9 and one of 81 less, 95 - 81 = 14,
// while 95 lost gives 19 five times. With 7 won, nine pieces are 0 and the last carries all 7.
// Type 0 is gold, type 1 is hearts.
TEST_F(CurrencyTest, ContestRewardIsCutByTheOutcome) {
    struct Case {
        bool win;
        int num, type;
        std::vector<int> gold, hearts;
    };
    const std::vector<Case> cases = {
        {true, 95, 0, {9, 9, 9, 9, 9, 9, 9, 9, 9, 14}, {}},
        {false, 95, 0, {19, 19, 19, 19, 19}, {}},
        {true, 7, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, {}},
        {true, 120, 1, {}, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
        {false, 300, 1, {}, {}},  // a lost contest earns no hearts
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "win " << c.win << " num " << c.num << " type " << c.type);
        // A fresh instance starts each case with empty lists. Pending pieces append, so without
        // this the second case would hold fifteen entries instead of five.
        CurrencyData::SetInstance(nullptr);
        // The outcome must be set before SaveAddCurrency, which copies it to isWin and picks the
        // number of pieces from it.
        PKData::GetInstance().isPlayerWin = c.win;
        currency().SaveAddCurrency(c.num, c.type);
        EXPECT_EQ(currency().isWin, c.win);
        EXPECT_EQ(currency().addGoldList, c.gold);
        EXPECT_EQ(currency().addHeartList, c.hearts);
        EXPECT_EQ(currency().isAddGold, !c.gold.empty());
        EXPECT_EQ(currency().isAddHeart, !c.hearts.empty());
    }
}

TEST_F(CurrencyTest, CommitAddsEveryPendingAmountOnceAndOnlyHeartsAskForRedDots) {
    Boot();
    Listen(EventType::UpdateRedPoint, redPoints);
    Listen(EventType::UpdateGoldText, goldTexts);
    PKData::GetInstance().isPlayerWin = true;

    // Only gold is pending here, so the commit brings 800 to 895 and the red dot count stays at 0.
    currency().SaveAddCurrency(95, 0);
    currency().UpdateCurrencyForAni();
    EXPECT_EQ(currency().GoldNum(), 895);
    EXPECT_EQ(redPoints.n, 0);

    // Two amounts queued before one commit both arrive, in display order.
    currency().SaveAddCurrency(100, 0);
    // Each call is cut by itself: 100 gives ten pieces of 10, and 5 gives nine zeros and a 5. The
    // list therefore has 20 entries that add up to 105.
    currency().SaveAddCurrency(5, 0);
    currency().SaveAddCurrency(60, 1);
    EXPECT_EQ(currency().addGold, 105);
    EXPECT_EQ(currency().addGoldList.size(), 20u);
    EXPECT_EQ(currency().GoldNum(), 895);  // pending is not owned yet
    currency().UpdateCurrencyForAni();
    currency().UpdateCurrencyForAni();  // nothing left: no change
    EXPECT_EQ(currency().GoldNum(), 1000);
    EXPECT_EQ(currency().HeartNum(), 60);
    // Still 1 after two further commits: the first had hearts to add, the second found nothing
    // pending and broadcast nothing.
    EXPECT_EQ(redPoints.n, 1);
    // Unlike the GoldNum setter, the commit raises no UpdateGoldText, although it changed the gold
    // twice.
    EXPECT_EQ(goldTexts.n, 0);
    EXPECT_FALSE(currency().isAddGold || currency().isAddHeart);
    EXPECT_TRUE(currency().addGoldList.empty() && currency().addHeartList.empty());
    EXPECT_EQ(Saved("Orvik_GoldNum"), 1000);
    EXPECT_EQ(Saved("Orvik_HeartNum"), 60);
}

TEST_F(CurrencyTest, QuittingBeforeTheCommitLosesOnlyThePendingAmount) {
    Boot();
    PKData::GetInstance().isPlayerWin = true;
    currency().SaveAddCurrency(200, 0);
    currency().SaveAddCurrency(200, 1);
    // No UpdateCurrencyForAni ran, so both amounts existed only in the pending lists of the old
    // instance.
    Restart();
    EXPECT_EQ(currency().GoldNum(), 800);
    EXPECT_EQ(currency().HeartNum(), 0);
    EXPECT_FALSE(currency().isAddGold || currency().isAddHeart);
}

TEST_F(CurrencyTest, DebugPanelButtonsChangeTheSavedPurse) {
    testing_support::HarnessOptions options;
    options.gm = true;
    auto& h = Boot(options);
    h.advance(0.5);
    h.tap("CanvasRoot/Canvas/StartPanel/GMButton");
    h.advance(0.5);
    engine::Node* panel = nullptr;
    // The panel is looked for under each window layer, so the test does not depend on which one it
    // opens in.
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips", "CanvasAD"})
        if (!panel) panel = h.find(std::string("CanvasRoot/") + layer + "/GMPanel");
    ASSERT_NE(panel, nullptr);
    const std::string list = panel->Path() + "/List/";
    h.tap(list + "GoldAdd");
    h.tap(list + "LeafAdd");
    h.tap(list + "LeafSub");
    // Add, subtract, add must end at one step of 99999. A subtract button that did nothing would
    // leave 199998.
    h.tap(list + "LeafAdd");
    EXPECT_EQ(Saved("Orvik_GoldNum"), 800 + 99999);
    EXPECT_EQ(Saved("Orvik_HeartNum"), 99999);
    EXPECT_FALSE(h.logs().Contains("GM action not registered"));
}

// Purses and the counters that only grow stop at the int maximum instead of
// wrapping negative; a stored negative purse or ticket count reads as 0 with
// one log line naming its key.
TEST_F(CurrencyTest, PursesAndCountersStopAtTheMaximumAndStoredNegativesReadAsZero) {
    // Being constexpr, kMax can be read inside the lambdas below without a capture, as Saved can
    // because it is static.
    constexpr int kMax = std::numeric_limits<int>::max();
    Boot();
    const struct {
        const char* name;
        std::function<void()> grow;
        std::function<int()> read;
    } counters[] = {
        {"gold", [] { CurrencyData::GetInstance().GoldNum(kMax); }, [] { return Saved("Orvik_GoldNum"); }},
        {"hearts", [] { CurrencyData::GetInstance().HeartNum(kMax); }, [] { return Saved("Orvik_HeartNum"); }},
        {"finished contests", [] { GameData::GetInstance().ComPKNum(kMax); }, [] { return Saved("Orvik_ComPKNum"); }},
        {"plain claims", [] {
             // The count is put at the limit first, so the single step that follows would already
             // overflow.
             PKData::GetInstance().DoubleGoldNum = kMax;
             PKData::GetInstance().AddDoubleGoldNum();
         }, [] { return Saved("Orvik_DoubleGoldNum"); }},
        {"wheel tickets", [] {
             LuckyWheelManager::GetInstance().LuckyWheelData.Ticket = kMax;
             LuckyWheelManager::GetInstance().AddTickets();
         }, [] { return LuckyWheelManager::GetInstance().LuckyWheelData.Ticket; }},
        {"interstitials today", [] {
             ShopData::GetInstance().dailyInterADNum = kMax;
             ShopData::GetInstance().SaveDailyInterADNum();
         }, [] { return Saved("Orvik_DailyInterADNum"); }},
    };
    for (const auto& c : counters) {
        SCOPED_TRACE(c.name);
        c.grow();
        // The second call matters for hearts: the first takes them from 0 exactly to the maximum,
        // and only the next one would go past it. Gold starts at 800 and meets the limit on the
        // first.
        c.grow();
        EXPECT_EQ(c.read(), kMax);
    }

    auto& save = TZ::LocalDataManager::Instance();
    save.SaveGlobleData("Orvik_GoldNum", -5);
    save.SaveGlobleData("Orvik_HeartNum", -7);
    LuckyWheelData wheel;
    wheel.Ticket = -3;
    save.SaveGlobleData("Orvik_LuckyWheelData", wheel);
    // The negative values have to be written out before the restart, which then loads them as it
    // would any older save.
    save.SyncGlobleData();
    Restart();
    EXPECT_EQ(currency().GoldNum(), 0);
    EXPECT_EQ(currency().HeartNum(), 0);
    EXPECT_EQ(LuckyWheelManager::GetInstance().LuckyWheelData.Ticket, 0);
    for (const char* key : {"Orvik_GoldNum", "Orvik_HeartNum", "Orvik_LuckyWheelData"})
        EXPECT_EQ(game->logs().Count(std::string("stored ") + key), 1) << key;
}

}  // namespace
