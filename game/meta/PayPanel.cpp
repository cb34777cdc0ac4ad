/*
 * Fills the shop's purchase tab and turns its buttons into store purchases. The constructor finds
 * the views, writes prices and titles, attaches the handlers and ends with InitData, which greys
 * what is already owned. Each purchase goes through Buy, and its success callback does the
 * granting. Those callbacks may run after the tab is gone, so they grant first and touch the tab
 * only if its root still exists.
 */
#include "game/meta/PayPanel.h"

#include <functional>
#include <utility>

#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "framework/panels/PanelController.h"
#include "framework/utils/Tools.h"
#include "game/contest/ViewParts.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/DailyPanel.h"
#include "game/meta/ProductTitle.h"
#include "game/meta/RewardType.h"
#include "game/meta/ShopData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "sdk/controllers/PayController.h"

namespace {

// One id serves as the key for the price table, the title and the bought check, and is also what
// the store is asked for.
constexpr const char* kBundle = "unlock_50_clothing";
constexpr const char* kNoAds = "remove_interstitial_ad";
constexpr const char* kFewCoin = "buy_few_coin";
constexpr const char* kManyCoin = "buy_many_coin";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

}  // namespace

std::string PayPanel::Decimal(float value) {
    // std::to_string writes six decimals, and trailing zeros are cut: 4.99 goes from "4.990000" to
    // "4.99". For 10 the text "10.000000" becomes "10.", since the point protects the zero before
    // it, and then "10".
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string PayPanel::PriceText(const std::string& productId) {
    const TZ::ResumePayJsonObject* row = TZ::CommonData::Instance().ResumePayTable.Find(productId);
    // A product without a table row is shown as "0$".
    return (row ? Decimal(row->Dollar) : "0") + "$";
}

PayPanel::PayPanel(engine::Node* root) : transform(root) {
    using ViewParts::At;
    // Any of these may come back null, which is why SetText and `wire` test before use.
    dressBtn = At<engine::Button>(root, "DressBan/VideoBtn");
    goldBtn1 = At<engine::Button>(root, "GoldBan1/VideoBtn");
    goldBtn2 = At<engine::Button>(root, "GoldBan2/VideoBtn");
    restoreBtn = At<engine::Button>(root, "restoreBtn");
    adBanBtn = At<engine::Button>(root, "adBan/VideoBtn");
    dressBtnText = At<engine::Text>(root, "DressBan/VideoBtn/Text");
    goldBtn1Text = At<engine::Text>(root, "GoldBan1/VideoBtn/Text");
    goldBtn2Text = At<engine::Text>(root, "GoldBan2/VideoBtn/Text");
    adBtnText = At<engine::Text>(root, "adBan/VideoBtn/Text");
    restoreBtnText = At<engine::Text>(root, "restoreBtn/Text");
    titleText = At<engine::Text>(root, "DressBan/TextBan/Text");
    goldText1 = At<engine::Text>(root, "GoldBan1/GoldBan/Text");
    goldText2 = At<engine::Text>(root, "GoldBan2/GoldBan/Text");
    adBanText = At<engine::Text>(root, "adBan/Text");

    SetText(dressBtnText, PriceText(kBundle));
    SetText(adBtnText, PriceText(kNoAds));
    SetText(goldBtn1Text, PriceText(kFewCoin));
    SetText(goldBtn2Text, PriceText(kManyCoin));
    SetText(titleText, ProductTitle(kBundle));
    SetText(adBanText, ProductTitle(kNoAds));
    SetText(goldText1, ProductTitle(kFewCoin));
    SetText(goldText2, ProductTitle(kManyCoin));
    SetText(restoreBtnText, TZ::Tools::GetLanguage(10108));

    auto wire = [](const engine::Ref<engine::Button>& button, std::function<void()> handler) {
        if (auto* b = button.get()) b->onClick.AddListener(std::move(handler));
    };
    // The handlers hold a bare `this`, so the PayPanel has to live as long as its buttons can be
    // clicked.
    wire(dressBtn, [this] { PayDressCallBack(); });
    wire(adBanBtn, [this] { PayADCallBack(); });
    wire(goldBtn1, [this] { PayGold1CallBack(); });
    wire(goldBtn2, [this] { PayGold2CallBack(); });
    wire(restoreBtn, [this] { RestoreCallBack(); });
    InitData();
}

void PayPanel::InitData() {
    ShopData& shop = ShopData::GetInstance();
    if (shop.IsBought(kBundle)) DailyPanel::InitBtnImageType(dressBtn.get(), false);
    // The special gift counts as owning the ad removal, so either purchase greys this button.
    if (shop.IsBought(kNoAds) || shop.IsBought("special_gift")) DailyPanel::InitBtnImageType(adBanBtn.get(), false);
}

void PayPanel::Buy(const std::string& productId, std::function<void(const std::string&)> onSuccess) {
    TZ::IPay* pay = TZ::PayController::Instance().payInstance;
    // Without a provider `onSuccess` is dropped uncalled, so nothing is granted.
    if (!pay) {
        engine::LogWarning("PayPanel: no store to buy " + productId + " from");
        return;
    }
    // The store may answer after this tab is gone: what was paid for is
    // granted all the same.
    pay->Pay(std::move(onSuccess), productId, "", "", 0);
}

void PayPanel::PayDressCallBack() { Buy(kBundle, OneTimeBought()); }

void PayPanel::PayADCallBack() { Buy(kNoAds, OneTimeBought()); }

std::function<void(const std::string&)> PayPanel::OneTimeBought() {
    // The Ref to the root tells the callback whether the tab still exists. `this` may be used only
    // after that test; Grant is static and so can run before it. Granting first also lets InitData
    // read the shop after the broadcast.
    engine::Ref<engine::Node> view = transform;
    return [this, view](const std::string& payID) {
        Grant(payID);
        if (view) InitData();
    };
}

// A gold pack pays when the purchase succeeds; its pop-up only shows the gold.
void PayPanel::PayGold1CallBack() {
    // Captures nothing from the tab, so the gold is paid even when the tab has been closed. The
    // amount appears twice and must match, or the pop-up would show a different sum from the one
    // paid.
    Buy(kFewCoin, [](const std::string&) {
        CurrencyData::GetInstance().GoldNum(1000);
        TZ::PanelController::Instance().Open("RewardPanel", {RewardType::SmallGold, 1000});
    });
}

void PayPanel::PayGold2CallBack() {
    Buy(kManyCoin, [](const std::string&) {
        CurrencyData::GetInstance().GoldNum(2500);
        TZ::PanelController::Instance().Open("RewardPanel", {RewardType::BigGold, 2500});
    });
}

void PayPanel::RestoreCallBack() {
    TZ::IPay* pay = TZ::PayController::Instance().payInstance;
    if (!pay) return;
    pay->RestorePurchases();
    // Runs as soon as RestorePurchases returns and shows what ShopData holds at that moment.
    if (transform) InitData();
}

void PayPanel::Grant(const std::string& payID) {
    // Broadcast for whichever id was bought; just the clothing bundle gets a pop-up as well.
    TZ::EventCenter::Broadcast(TZ::FrameEventType::Restore, payID);
    if (payID == kBundle) TZ::PanelController::Instance().Open("RewardPanel", {RewardType::Pay50Clothing});
}
