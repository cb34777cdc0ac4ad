/*
 * Binds the four offers of the shop's daily tab to ShopData and pays their claims. The constructor
 * binds the views, wires the buttons and calls InitUI, which fills the rows and starts listening
 * to the tick that drives the free gold countdown. Three claims go through RewardAds and
 * ThenWhileAlive, which splits them into a payment that uses only singletons and a view update
 * that uses the panel; free gold is paid directly. A dress id of 0 in ShopData marks a taken
 * offer, and InitBtnType turns it into a greyed row.
 */
#include "game/meta/DailyPanel.h"

#include <string>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/ViewParts.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/RewardAds.h"
#include "game/meta/RewardItem.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/RewardType.h"
#include "game/meta/ShopData.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

ShopData& Shop() { return ShopData::GetInstance(); }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

using ViewParts::Show;

void OpenReward(const TZ::PanelParams& para) { TZ::PanelController::Instance().Open("RewardPanel", para); }

void UnlockNew(int dressID) {
    auto& dress = DressData::GetInstance();
    dress.SaveUnlockDressItem(dressID);
    dress.SaveDressNewID(dressID);
}

constexpr int kDressGold = 500;  // the gold of the daily dress-with-gold offer

// A claim that runs whenever its advertisement answers, then `view` work
// that runs only while the shop's view is there and the claim paid.
template <class Claim, class ViewWork>
std::function<void()> ThenWhileAlive(const engine::Ref<engine::Node>& view, Claim claim, ViewWork work) {
    // `claim` must not capture the panel, since it may run after the shop is gone. `work` may,
    // which requires the DailyPanel to live at least as long as its view node.
    return [view, claim, work] {
        // The claim stands first so that it pays even without a view; swapping the operands would
        // tie the payment to the view.
        if (claim() && view) work();
    };
}

}  // namespace

DailyPanel::DailyPanel(engine::Node* transform) : transform_(transform) {
    dressGold_ = Bind("DressGoldBan");
    freeGold_ = Bind("FreeGoldBan");
    gold_ = Bind("GoldBan");
    dress_ = Bind("DressBan");
    point_ = ViewParts::At(transform, "FreeGoldBan/VideoBtn/point");
    SetText(dressGold_.goldText, "X500");
    SetText(freeGold_.goldText, "X" + std::to_string(Shop().freeGoldNum));
    for (Row* row : {&dressGold_, &freeGold_, &gold_, &dress_}) SetText(row->btnText, TZ::Tools::GetLanguage(10032));
    auto wire = [](Row& row, std::function<void()> handler) {
        if (auto* b = row.btn.get()) b->onClick.AddListener(std::move(handler));
    };
    wire(dressGold_, [this] { DressGoldCallBack(); });
    wire(freeGold_, [this] { FreeGoldCallBack(); });
    wire(gold_, [this] { GoldCallBack(); });
    wire(dress_, [this] { DressCallBack(); });
    InitUI();
}

DailyPanel::~DailyPanel() { Delete(); }

DailyPanel::Row DailyPanel::Bind(const char* name) {
    engine::Node* root = ViewParts::At(transform_.get(), name);
    Row row;
    row.root = root;
    // A missing root leaves the row's references empty, and the constructor then wires no handler
    // for it.
    if (!root) return row;
    row.btn = ViewParts::At<engine::Button>(root, "VideoBtn");
    row.btnText = ViewParts::At<engine::Text>(root, "VideoBtn/Text");
    if (root->Find("GoldBan")) row.goldText = ViewParts::At<engine::Text>(root, "GoldBan/Text");
    // The optional parts are looked up only where their container exists, so a row without one
    // keeps those references empty.
    if (root->Find("ItemBan")) {
        row.spr = ViewParts::At(root, "ItemBan/spr");
        row.gray = ViewParts::At(root, "ItemBan/gray");
        row.over = ViewParts::At(root, "over");
    }
    return row;
}

void DailyPanel::ShowDress(Row& row, int dressID) {
    // A taken offer has no picture to load; SetTaken hides the old one.
    if (dressID == 0) return;
    Show(row.gray, false);
    if (engine::Node* spr = row.spr.get())
        if (auto* image = spr->GetComponent<engine::Image>()) image->SetSprite(RewardItem::Thumbnail(dressID));
}

void DailyPanel::InitUI() {
    // Comes before the two ids are read, so the rows show the ids it settles on; both dress claims
    // keep the same order.
    Shop().ReplaceOwnedDailyDresses();
    ShowDress(dressGold_, Shop().dailyGoldDressID);
    ShowDress(dress_, Shop().dailyDressID);
    SetText(gold_.goldText, "X" + std::to_string(Shop().dailyGoldNum));
    // The constructor gave this button text 10032 like the others. Free gold needs no video, so it
    // gets 10028, which InitGoldText below replaces with the countdown while the wait runs.
    SetText(freeGold_.btnText, TZ::Tools::GetLanguage(10028));
    InitBtnType();
    InitGoldText();
    // InitUI is public and can run again; the flag keeps it to one registration, which Delete
    // undoes.
    if (!listening_) {
        TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &DailyPanel::InitGoldText);
        listening_ = true;
    }
}

void DailyPanel::SetTaken(Row& row, bool taken) {
    // This only marks a row as taken: passing false leaves the row as it is and brings nothing
    // back.
    if (!taken) return;
    if (auto* b = row.btn.get()) b->node()->SetActive(false);
    Show(row.spr, false);
    Show(row.over, true);
    Show(row.gray, true);
}

void DailyPanel::InitBtnType() {
    Show(dressGold_.over, false);
    Show(dress_.over, false);
    Show(point_, Shop().freeGoldCanShow);
    if (!Shop().freeGoldCanShow) {
        // Lets the tick write the countdown; InitGoldText returns early while this is false.
        isStartGoldTime = true;
        InitBtnImageType(freeGold_.btn.get(), false);
    }
    SetTaken(dressGold_, Shop().dailyGoldDressID == 0);
    SetTaken(dress_, Shop().dailyDressID == 0);
}

// Minutes don't roll over into hours: 65 seconds gives "01:05" and 3725 gives "62:05".
std::string DailyPanel::WaitText(int seconds) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

void DailyPanel::InitGoldText() {
    if (!isStartGoldTime || !transform_) return;
    // The first tick after the wait has ended restores the button, its text and the point, then
    // clears the flag so that later ticks return at once.
    if (Shop().freeGoldCanShow) {
        SetText(freeGold_.btnText, TZ::Tools::GetLanguage(10028));
        InitBtnImageType(freeGold_.btn.get(), true);
        isStartGoldTime = false;
        Show(point_, true);
        return;
    }
    SetText(freeGold_.btnText, WaitText(Shop().freeGoldTime));
}

void DailyPanel::InitBtnImageType(engine::Button* button, bool flag) {
    if (!button) return;
    button->SetInteractable(flag);
    if (auto* image = button->node()->GetComponent<engine::Image>())
        image->SetMaterial(flag ? nullptr : GardenTools::Instance().GetUIGray());
}

// Each claim pays and records together, also when the advertisement answers
// after the shop is gone; the view follows only while it is there. The
// pop-ups show what is owned already.
void DailyPanel::DressGoldCallBack() {
    RewardAds::Show(ThenWhileAlive(transform_, [] {
        Shop().ReplaceOwnedDailyDresses();
        // Read when the advertisement answers and not when the button is pressed, because the
        // offer can change while the video plays.
        const int id = Shop().dailyGoldDressID;
        if (id == 0) return false;  // taken meanwhile
        UnlockNew(id);
        CurrencyData::GetInstance().GoldNum(kDressGold);
        Shop().SavedailyGoldDressID();
        OpenReward({RewardType::GoldAndDress, id, kDressGold, RewardPanel::kPaid});
        DressData::GetInstance().UpdateDressItemSelect();
        return true;
    }, [this] { InitBtnType(); }));
}

void DailyPanel::FreeGoldCallBack() {
    if (!Shop().freeGoldCanShow) return;
    Show(point_, false);
    // Copied so that the payment and the pop-up use one amount; the label at the end reads
    // freeGoldNum again, after SaveFreeGoldNum.
    const int gold = Shop().freeGoldNum;
    CurrencyData::GetInstance().GoldNum(gold);
    Shop().SaveFreeGoldNum();
    OpenReward({RewardType::FreeGold, gold, RewardPanel::kPaid});
    isStartGoldTime = true;
    InitBtnType();
    InitGoldText();
    TZ::EventCenter::Broadcast(EventType::UpdateRedPoint);
    SetText(freeGold_.goldText, std::to_string(Shop().freeGoldNum));
}

void DailyPanel::GoldCallBack() {
    RewardAds::Show(ThenWhileAlive(transform_, [] {
        const int gold = Shop().dailyGoldNum;
        CurrencyData::GetInstance().GoldNum(gold);
        Shop().SavedailyGoldNum();
        OpenReward({RewardType::Gold, gold, RewardPanel::kPaid});
        return true;
    }, [this] { SetText(gold_.goldText, std::to_string(Shop().dailyGoldNum)); }));
}

void DailyPanel::DressCallBack() {
    RewardAds::Show(ThenWhileAlive(transform_, [] {
        Shop().ReplaceOwnedDailyDresses();
        const int id = Shop().dailyDressID;
        if (id == 0) return false;
        UnlockNew(id);
        Shop().SaveDailyDressID();
        OpenReward({RewardType::Dress, id});
        DressData::GetInstance().UpdateDressItemSelect();
        return true;
    }, [this] { InitBtnType(); }));
}

void DailyPanel::Delete() {
    // The shop screen can call this before the destructor does, and the flag makes the second call
    // do nothing.
    if (!listening_) return;
    TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &DailyPanel::InitGoldText);
    listening_ = false;
}
