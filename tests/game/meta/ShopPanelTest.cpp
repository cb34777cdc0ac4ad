// The shop, its purchase tab and the gift offer as a player uses them, with
// the simulated store answering.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/SimStore.h"
#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "framework/panels/PanelController.h"
#include "framework/save/TZ_GameData.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/InterADPanel.h"
#include "game/meta/ShopData.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/host/SimAdNetwork.h"
#include "platform/host/SimHost.h"
#include "sdk/controllers/PayController.h"
#include "sdk/facade/HexloSDKControl.h"
#include "tests/game/dress/GameFixture.h"

namespace {

// Ends in a slash so that child paths are appended directly, while kReward below has none: it is
// also looked up by itself to learn whether the pop-up exists.
constexpr const char* kShop = "CanvasRoot/CanvasWindows/ShopPanel/bg/";
constexpr const char* kReward = "CanvasRoot/CanvasWindows/RewardPanel";

// Drives the booted game only through simulated taps and simulated time, then reads the result
// back from the node tree and from the game's data singletons. The tests lean on the starting
// balance of 800 gold.
class ShopPanelTest : public dress_test::GameFixture {
protected:
    // Boots with default options and lets half a second pass on each side of opening the panel.
    // Tests that need other options, or a change made before the shop appears, call Boot
    // themselves instead.
    void OpenShop() {
        Boot().advance(0.5);
        TZ::PanelController::Instance().Open("ShopPanel");
        game->advance(0.5);
    }
    // Each tap also moves the game on by half a second, so its effects can be checked at once.
    // That time counts towards every running countdown as well.
    void Tap(const std::string& path) {
        game->tap(path);
        game->advance(0.5);
    }
    // False for a node that does not exist as well as for a hidden one. Where the difference
    // matters, the tests compare find() with nullptr instead.
    bool Active(const std::string& path) {
        engine::Node* n = game->find(path);
        return n && n->activeInHierarchy();
    }
    // A wrong path yields "<missing>", so the comparison fails with a readable message. A node
    // that is found must carry a Text component.
    std::string TextAt(const std::string& path) {
        engine::Node* n = game->find(path);
        return n ? n->GetComponent<engine::Text>()->text() : "<missing>";
    }
    // The node must exist and carry a Button, since neither is checked here; use it for rows known
    // to be in the open panel.
    bool Interactable(const std::string& path) { return game->find(path)->GetComponent<engine::Button>()->interactable(); }
    // The cast is to a reference, so it throws std::bad_cast if another kind of store, such as
    // LateStore below, is installed at that moment.
    static app::SimStore& store() { return dynamic_cast<app::SimStore&>(*TZ::PayController::Instance().payInstance); }
    static int Gold() { return CurrencyData::GetInstance().GoldNum(); }
    // Closes the reward pop-up and lets one simulated second pass in all, half of it inside Tap.
    // The pop-up must be open.
    void Confirm() {
        Tap(std::string(kReward) + "/bg/yesBtn");
        game->advance(0.5);
    }
};

TEST_F(ShopPanelTest, TheShopOpensOnTheDailyTabAndSwitchesTabs) {
    OpenShop();
    const std::string top = std::string(kShop) + "Top/";
    EXPECT_TRUE(Active(std::string(kShop) + "DailyPanel"));
    EXPECT_FALSE(Active(std::string(kShop) + "PayPanel"));
    // The selected tab has no button under bgPanel; its marker under checkPanel shows instead. So
    // here only the purchase tab can be tapped, and after the switch checkPanel/pay is the visible
    // marker.
    EXPECT_FALSE(Active(top + "bgPanel/dailyBtn"));
    EXPECT_TRUE(Active(top + "bgPanel/payBtn"));
    EXPECT_EQ(TextAt(top + "title/Text"), "Shop");
    Tap(top + "bgPanel/payBtn");
    EXPECT_TRUE(Active(std::string(kShop) + "PayPanel"));
    EXPECT_TRUE(Active(top + "checkPanel/pay"));
    EXPECT_FALSE(Active(top + "checkPanel/daily"));
    EXPECT_EQ(TextAt(std::string(kShop) + "PayPanel/DressBan/VideoBtn/Text"), "4.99$");
    Tap(top + "closeBtn");
    game->advance(1);
    // The closed panel must have left the node tree. Active() would not prove that, as it is also
    // false for a panel that is merely hidden.
    EXPECT_EQ(game->find("CanvasRoot/CanvasWindows/ShopPanel"), nullptr);
}

TEST_F(ShopPanelTest, GoldPacksPayAtThePurchaseAndOneTimeProductsGreyTheirButtons) {
    OpenShop();
    const std::string pay = std::string(kShop) + "PayPanel/";
    Tap(std::string(kShop) + "Top/bgPanel/payBtn");
    // A gold pack can be bought repeatedly: the balance goes from 800 to 1800 and then 2800, and
    // the button must still work in the second round.
    for (int i = 0; i < 2; ++i) {
        Tap(pay + "GoldBan1/VideoBtn");
        EXPECT_EQ(Gold(), 800 + 1000 * (i + 1));  // paid before the pop-up is confirmed
        EXPECT_EQ(TextAt(std::string(kReward) + "/bg/goldBan/Text"), "1000");
        Confirm();
        EXPECT_EQ(Gold(), 800 + 1000 * (i + 1));  // the pop-up only showed it
    }
    Tap(pay + "DressBan/VideoBtn");
    EXPECT_TRUE(Active(std::string(kReward) + "/bg/payBan"));
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000304));
    EXPECT_FALSE(Interactable(pay + "DressBan/VideoBtn"));
    // Owning the outfits greys only their own row; the advertisement row stays for sale.
    EXPECT_TRUE(Interactable(pay + "adBan/VideoBtn"));
    Confirm();

    Tap(pay + "GoldBan2/VideoBtn");
    // 2800 from the two small packs plus 2500 makes 5300, so the outfit purchase in between moved
    // no gold.
    EXPECT_EQ(Gold(), 5300);
    EXPECT_EQ(TextAt(std::string(kReward) + "/bg/goldBan/Text"), "2500");
    Confirm();

    // Outcomes are used up in order, one for each sale: the advertisement removal fails and the
    // gold pack is cancelled. Neither may open a pop-up, add gold or set the removal flag.
    store().Script({app::SimStore::Outcome::Fail, app::SimStore::Outcome::Cancel});
    Tap(pay + "adBan/VideoBtn");
    Tap(pay + "GoldBan2/VideoBtn");
    EXPECT_EQ(game->find(kReward), nullptr);
    EXPECT_EQ(Gold(), 5300);
    EXPECT_FALSE(ShopData::GetInstance().isRemoveInterstitialAD);
}

TEST_F(ShopPanelTest, RestoreBringsBackWhatTheStoreAccountOwnsAndGreysIt) {
    Boot();
    // The purchase goes straight to the store with a callback that does nothing, so the store
    // account owns the gift while the shop's own data has not heard of it. It comes before the
    // panel opens, so the shop is built from data without the gift.
    TZ::PayController::Instance().payInstance->Pay([](const std::string&) {}, "special_gift", "", "", 0);  // bought, never recorded
    game->advance(0.5);
    TZ::PanelController::Instance().Open("ShopPanel");
    game->advance(0.5);
    const std::string pay = std::string(kShop) + "PayPanel/";
    Tap(std::string(kShop) + "Top/bgPanel/payBtn");
    // Confirms the starting point: without it, the greyed button after the restore would prove
    // nothing.
    EXPECT_TRUE(Interactable(pay + "adBan/VideoBtn"));
    EXPECT_FALSE(TZ::GameData::Instance().UnlockAllInsertAds());
    Tap(pay + "restoreBtn");
    EXPECT_TRUE(ShopData::GetInstance().isRemoveInterstitialAD);
    EXPECT_TRUE(TZ::GameData::Instance().UnlockAllInsertAds()) << "the facade's switch comes with the restore";
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71001504));  // the gift's dresses come with it
    // The product restored is special_gift, not the separate advertisement removal, yet that row
    // greys too, because the gift already includes what it sells.
    EXPECT_FALSE(Interactable(pay + "adBan/VideoBtn"));
}

TEST_F(ShopPanelTest, FreeGoldCountsDownThenPaysWithTheClaimAndTheNextWaitIsLonger) {
    OpenShop();
    const std::string row = std::string(kShop) + "DailyPanel/FreeGoldBan/";
    game->advance(1);
    // 02:58 is 178 seconds, so the 180 seconds passed further down are enough to run the countdown
    // out. Until then the button is disabled and its marker point hidden.
    EXPECT_EQ(TextAt(row + "VideoBtn/Text"), "02:58");
    EXPECT_FALSE(Interactable(row + "VideoBtn"));
    EXPECT_FALSE(Active(row + "VideoBtn/point"));
    game->advance(180);
    EXPECT_TRUE(Interactable(row + "VideoBtn"));
    EXPECT_TRUE(Active(row + "VideoBtn/point"));
    EXPECT_EQ(TextAt(row + "VideoBtn/Text"), "Claim");
    Tap(row + "VideoBtn");
    // The first claim pays 150: 800 + 150 = 950. The row then offers 200 for the next claim.
    EXPECT_EQ(Gold(), 950);  // owned with the claim; the pop-up shows it
    Confirm();
    EXPECT_EQ(Gold(), 950);
    EXPECT_EQ(TextAt(row + "GoldBan/Text"), "200");
    // One and a half seconds have passed since the claim, half in the tap and one in Confirm.
    // Nearly four minutes remain, against just under three for the first wait.
    EXPECT_EQ(TextAt(row + "VideoBtn/Text"), "03:59");
}

TEST_F(ShopPanelTest, TheGateOffersTheGiftOnTheFirstInterstitialAndBuyingItGrantsEverything) {
    Boot().advance(0.5);
    auto& shop = ShopData::GetInstance();
    // Counts an interstitial for the day before the gate is asked, so the gate sees the first one
    // of the day.
    shop.SaveDailyInterADNum();
    shop.OpenInterADPanel();
    game->advance(1);
    // The offer opens after a delay: it is absent after 1 second and must be there after 1.3. Both
    // checks are needed to pin the delay from either side.
    EXPECT_EQ(game->find("CanvasRoot/CanvasWindows/InterADPanel"), nullptr);
    game->advance(0.3);
    ASSERT_NE(game->find("CanvasRoot/CanvasWindows/InterADPanel"), nullptr);
    EXPECT_TRUE(shop.isADGiftCanShow);
    EXPECT_EQ(TextAt("CanvasRoot/CanvasWindows/InterADPanel/bg/downBan/VideoBtn/Text"), "1.99$");
    Tap("CanvasRoot/CanvasWindows/InterADPanel/bg/downBan/VideoBtn");
    game->advance(0.5);
    EXPECT_EQ(game->find("CanvasRoot/CanvasWindows/InterADPanel"), nullptr);
    // Three entries in the pop-up, one for each of the three dress ids checked below.
    EXPECT_EQ(game->find(std::string(kReward) + "/bg/pkDressBan")->children().size(), 3u);
    EXPECT_TRUE(shop.isRemoveInterstitialAD);
    EXPECT_FALSE(shop.interADCanShow);
    for (int id : {71000406, 71001405, 71001504}) EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(id)) << id;

    // The price depends on the country code passed in, so it is checked directly without opening
    // the offer again. The "us" entry matches the text read from the button above.
    for (auto [country, price] : {std::pair{"vn", "46000₫"}, {"br", "9.9R"}, {"jp", "300J¥"}, {"us", "1.99$"}})
        EXPECT_EQ(InterADPanel::PriceFor(country), price) << country;

    shop.dailyInterADNum = 5;
    shop.OpenInterADPanel();  // bought off: the gate stays shut
    Confirm();
    // Together with the second spent in Confirm this is well past the opening delay measured
    // above, so an offer that was wrongly scheduled would be visible by now.
    game->advance(2);
    EXPECT_EQ(game->find("CanvasRoot/CanvasWindows/InterADPanel"), nullptr);
}

}  // namespace

namespace {

TEST_F(ShopPanelTest, DailyRowsPayAfterAWatchedAdvertisementAndATakenDressRowShowsTaken) {
    OpenShop();
    auto& shop = ShopData::GetInstance();
    const std::string daily = std::string(kShop) + "DailyPanel/";
    // Copied before the first tap, because claiming the dress row resets shop.dailyDressID to 0
    // and the id would be lost for the unlock check.
    const int dressID = shop.dailyDressID, goldDressID = shop.dailyGoldDressID;

    Tap(daily + "DressBan/VideoBtn");
    // Gives the simulated advertisement time to finish; the reward is granted only after it has
    // been watched.
    game->advance(1);
    ASSERT_NE(game->find(kReward), nullptr);
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(dressID));
    EXPECT_EQ(shop.dailyDressID, 0);
    EXPECT_TRUE(Active(daily + "DressBan/over"));
    EXPECT_FALSE(Active(daily + "DressBan/VideoBtn"));
    Confirm();

    Tap(daily + "DressGoldBan/VideoBtn");
    game->advance(1);
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(goldDressID));
    // 800 + 500: this row grants gold along with its dress.
    EXPECT_EQ(Gold(), 1300);  // owned with the claim, before the pop-up is confirmed
    Confirm();
    EXPECT_EQ(Gold(), 1300);

    // Each claim raises the next by 50, so the row pays 500, then 550, and shows 550 and then 600
    // as the coming amount.
    for (int claim : {500, 550}) {
        const int before = Gold();
        Tap(daily + "GoldBan/VideoBtn");
        game->advance(1);
        EXPECT_EQ(Gold(), before + claim);
        Confirm();
        EXPECT_EQ(TextAt(daily + "GoldBan/GoldBan/Text"), std::to_string(claim + 50));
    }
    EXPECT_EQ(Gold(), 1300 + 500 + 550);

    // An advertisement skipped before its end pays nothing.
    game->host().ads().Placement("sign_mfzs").answer = host::SimAdAnswer::Skip;
    // The row stands at 600 after two claims. A skipped advertisement must neither pay that amount
    // nor raise it to 650.
    Tap(daily + "GoldBan/VideoBtn");
    game->advance(1);
    EXPECT_EQ(game->find(kReward), nullptr);
    EXPECT_EQ(shop.dailyGoldNum, 600);
}

}  // namespace

namespace {

TEST_F(ShopPanelTest, InTheWindowTheStoreAsksFirstAndOnlyBuyPays) {
    Boot().advance(0.5);
    // A separate store built to ask through a dialog. The store installed in PayController is left
    // alone, so the answer reaches only the callback given here.
    app::SimStore windowStore(true);
    std::vector<std::string> paid;
    auto buy = [&] { windowStore.Pay([&](const std::string& id) { paid.push_back(id); }, "buy_few_coin", "", "", 0); };
    const std::string dialog = "CanvasRoot/CanvasAD/SimStoreDialog/bg/";
    buy();
    game->advance(0.2);
    EXPECT_EQ(TextAt(dialog + "Text"), "Buy \"1000\" for 0.99$?");
    Tap(dialog + "CancelBtn");
    // Cancelling does not call the callback at all. The second purchase is the one that fills the
    // list, which must then hold exactly one id.
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(game->find("CanvasRoot/CanvasAD/SimStoreDialog"), nullptr);
    buy();
    game->advance(0.2);
    Tap(dialog + "BuyBtn");
    EXPECT_EQ(paid, (std::vector<std::string>{"buy_few_coin"}));
}

// A store that answers later, when the test says so.
class LateStore : public TZ::IPay {
public:
    void InitPay() override {}
    // Keeps the request and reports nothing, so the buyer's screen can be closed while its
    // purchase is still open.
    void Pay(std::function<void(const std::string&)> callback, const std::string& payID, const std::string&, const std::string&,
             float) override {
        pending.emplace_back(payID, std::move(callback));
    }
    void RestorePurchases() override {}
    void RestoreTest() override {}
    std::string GetProductPrice(const std::string&) override { return ""; }
    // Takes the whole queue out before calling anyone. A callback that starts another purchase
    // then adds to a fresh list instead of changing the one being walked, and no request is
    // answered twice.
    void AnswerAll() {
        auto answers = std::move(pending);
        for (auto& [id, callback] : answers) callback(id);
    }
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> pending;
};

// A store answer that arrives after the shop or the gift offer is closed is
// granted all the same: a paid product is never lost.
TEST_F(ShopPanelTest, AStoreAnswerAfterItsScreenIsGoneIsStillGranted) {
    OpenShop();
    LateStore late;
    TZ::IPay* real = TZ::PayController::Instance().payInstance;
    TZ::PayController::Instance().payInstance = &late;
    const std::string pay = std::string(kShop) + "PayPanel/";
    Tap(std::string(kShop) + "Top/bgPanel/payBtn");
    // Two purchases are left open at the same time, and the close button is tapped before either
    // has been answered.
    Tap(pay + "GoldBan2/VideoBtn");
    Tap(pay + "DressBan/VideoBtn");
    Tap(std::string(kShop) + "Top/closeBtn");
    game->advance(1);
    ASSERT_EQ(game->find("CanvasRoot/CanvasWindows/ShopPanel"), nullptr);
    late.AnswerAll();
    game->advance(0.5);
    // Only the gold pack adds to the balance, 800 + 2500 = 3300; the outfit pack shows up in the
    // purchase record and the unlocked dress instead.
    EXPECT_EQ(Gold(), 800 + 2500);
    EXPECT_TRUE(ShopData::GetInstance().IsBought("unlock_50_clothing"));
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71000304));
    EXPECT_NE(game->find(kReward), nullptr);  // the pop-up shows what came
    // One confirmation for each of the two answered products. The gold must not change, as it was
    // paid when the answer came.
    Confirm();
    Confirm();
    EXPECT_EQ(Gold(), 800 + 2500);

    ShopData::GetInstance().SaveDailyInterADNum();
    ShopData::GetInstance().OpenInterADPanel();
    // Longer than the offer's opening delay of between 1 and 1.3 seconds, so the panel is there to
    // be tapped.
    game->advance(1.5);
    const std::string offer = "CanvasRoot/CanvasWindows/InterADPanel";
    ASSERT_NE(game->find(offer), nullptr);
    Tap(offer + "/bg/downBan/VideoBtn");
    Tap(offer + "/bg/closeBtn");
    game->advance(1);
    ASSERT_EQ(game->find(offer), nullptr);
    late.AnswerAll();
    game->advance(0.5);
    EXPECT_TRUE(ShopData::GetInstance().IsBought("special_gift"));
    EXPECT_TRUE(ShopData::GetInstance().isRemoveInterstitialAD);
    EXPECT_TRUE(DressData::GetInstance().GetDressForUnlock(71001504));
    TZ::PayController::Instance().payInstance = real;
}

}  // namespace

namespace {

// The store's prompt names the product as the shop does, in the current
// language, with its price; never the product id.
TEST_F(ShopPanelTest, TheStorePromptNamesEachProductByItsShopTitleAndPrice) {
    Boot().advance(0.5);
    app::SimStore windowStore(true);
    const std::string dialog = "CanvasRoot/CanvasAD/SimStoreDialog";
    struct Case {
        const char* language;
        const char* product;
        const char* prompt;
    };
    // Gold packs are named by their amount. The last case repeats the first product in another
    // language, so only the title may differ and the price must stay.
    const Case cases[] = {
        {"language_English", "unlock_50_clothing", "Buy \"50 outfits\" for 4.99$?"},
        {"language_English", "remove_interstitial_ad", "Buy \"No more ads\" for 2.99$?"},
        {"language_English", "special_gift", "Buy \"Special gift\" for 1.99$?"},
        {"language_English", "buy_few_coin", "Buy \"1000\" for 0.99$?"},
        {"language_English", "buy_many_coin", "Buy \"2500\" for 4.99$?"},
        {"language_Chinese", "unlock_50_clothing", "Buy \"50套服装\" for 4.99$?"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(TZ::CommonData::Instance().SetLanguageName(c.language));
        windowStore.Pay([](const std::string&) {}, c.product, "", "", 0);
        game->advance(0.2);
        EXPECT_EQ(TextAt(dialog + "/bg/Text"), c.prompt) << c.product;
        // Cancelling keeps each product unowned. Had the outfits been bought in the first case,
        // the store would hand them back without a prompt in the last one.
        Tap(dialog + "/bg/CancelBtn");
        EXPECT_EQ(game->find(dialog), nullptr);
    }
}

// Bought interstitial removal sets the switch the SDK facade reads: no
// interstitial of any kind opens afterwards, the timed one included, and a
// restart keeps it so.
TEST_F(ShopPanelTest, BuyingInterstitialRemovalInTheShopStopsEveryInterstitialAlsoAfterARestart) {
    testing_support::HarnessOptions options;
    options.host.config = {{"cp", "5"}};
    Boot(options).advance(0.5);
    EXPECT_FALSE(TZ::GameData::Instance().UnlockAllInsertAds());
    TZ::PanelController::Instance().Open("ShopPanel");
    game->advance(0.5);
    Tap(std::string(kShop) + "Top/bgPanel/payBtn");
    Tap(std::string(kShop) + "PayPanel/adBan/VideoBtn");
    // Checked before any pop-up is confirmed: the switch must be set by the purchase itself.
    EXPECT_TRUE(TZ::GameData::Instance().UnlockAllInsertAds());
    for (int run = 0; run < 2; ++run) {
        // Drops the calls recorded so far, so each round judges only the advertisements it asks
        // for. The first round tests the state right after the purchase, the second what was
        // loaded again by the restart.
        game->host().ClearJournal();
        HexloSDKControl::Instance().ShowInsterAd(AdType::back);
        HexloSDKControl::Instance().ShowDelayInsterAd(AdType::level_win, 1);
        game->advance(120);  // past the 45 s cool-down: a timed turn would open now
        EXPECT_TRUE(game->host().Calls("openAd").empty()) << (run ? "after the restart" : "after the purchase");
        Restart();
        game->advance(0.5);
    }
}

// The store does not sell an owned one-time product again: the purchase
// succeeds without a charge (no prompt, no scripted outcome used) and the
// records hold it once.
TEST_F(ShopPanelTest, AnOwnedOneTimeProductIsHandedBackWithoutASecondCharge) {
    OpenShop();
    const std::string pay = std::string(kShop) + "PayPanel/";
    Tap(std::string(kShop) + "Top/bgPanel/payBtn");
    Tap(pay + "DressBan/VideoBtn");
    Confirm();
    // The scripted failure serves as a probe. It must still be waiting at the end of the test,
    // where it makes the gold pack sale fail; a repeat purchase that went through a real sale
    // would have used it up.
    store().Script({app::SimStore::Outcome::Fail});
    int handedBack = 0;
    // Takes the store as a parameter so that the same repeat purchase runs against the installed
    // store and the one that asks first.
    auto again = [&](TZ::IPay& seller) {
        seller.Pay([&](const std::string& id) {
            ++handedBack;
            TZ::EventCenter::Broadcast(TZ::FrameEventType::Restore, id);  // as the shop's own callback does
        }, "unlock_50_clothing", "", "", 0);
        game->advance(0.2);
    };
    again(store());
    // This store object has sold nothing itself, yet it must treat the product as owned: ownership
    // may not depend on which object made the sale.
    app::SimStore windowStore(true);
    again(windowStore);
    EXPECT_EQ(handedBack, 2);
    EXPECT_EQ(game->find("CanvasRoot/CanvasAD/SimStoreDialog"), nullptr) << "nothing to confirm: no charge";
    const auto& bought = ShopData::GetInstance().AllUnlockIAP;
    // The Restore event was broadcast again for both repeats, so recording a product must not add
    // it a second time.
    EXPECT_EQ(std::count(bought.begin(), bought.end(), "unlock_50_clothing"), 1);
    EXPECT_EQ(store().Owned(), std::vector<std::string>{"unlock_50_clothing"});
    const int gold = Gold();
    Tap(pay + "GoldBan1/VideoBtn");
    EXPECT_EQ(Gold(), gold) << "the scripted failure was left for the next real sale";
}

}  // namespace
