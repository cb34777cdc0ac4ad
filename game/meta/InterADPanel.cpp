/*
 * Offers the special gift at a local price, counts down the time left, and hands over the gift
 * after payment. Inited builds the view and subscribes TimeUp to the one-second event, which
 * refreshes the countdown from ShopData. PayADCallBack starts the purchase, and PaySuccess
 * announces it, switches the offer off and shows the reward. The subscription has to be dropped
 * before the object goes away, which both Destroy and the destructor see to.
 */
#include "game/meta/InterADPanel.h"

#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "framework/launch/GameLanuch.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/ViewParts.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/meta/DailyPanel.h"
#include "game/meta/PayPanel.h"
#include "game/meta/RewardType.h"
#include "game/meta/ShopData.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "sdk/controllers/PayController.h"

QUEN_REGISTER_PANEL(InterADPanel, "InterADPanel");

namespace {

constexpr const char* kGift = "special_gift";

}  // namespace

InterADPanel::~InterADPanel() {
    // Covers a panel deleted without Destroy; after Destroy the flag is false and nothing is
    // removed twice.
    if (listening_) TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &InterADPanel::TimeUp);
}

void InterADPanel::OnInit() {
    PanelPath = AssetPath::InterADPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void InterADPanel::Inited() {
    TZ::PanelBase::Inited();
    using ViewParts::At;
    engine::Node* view = panelTransform.get();
    buyBtn = At<engine::Button>(view, "bg/downBan/VideoBtn");
    closeBtn = At<engine::Button>(view, "bg/closeBtn");
    text = At<engine::Text>(view, "bg/Text");
    btnText = At<engine::Text>(view, "bg/downBan/VideoBtn/Text");
    timeText = At<engine::Text>(view, "bg/downBan/timeText");
    if (auto* t = text.get()) t->SetText(TZ::Tools::GetLanguage(10113) + "\n" + TZ::Tools::GetLanguage(10114));
    if (auto* t = timeText.get()) t->SetText(std::to_string(ShopData::GetInstance().interADTime));
    // The click handlers hold a Ref and test it, so a click after the panel is gone does nothing.
    engine::Ref<InterADPanel> self(this);
    if (auto* b = buyBtn.get())
        b->onClick.AddListener([self] {
            if (auto* p = self.get()) p->PayADCallBack();
        });
    if (auto* b = closeBtn.get())
        b->onClick.AddListener([self] {
            if (auto* p = self.get()) p->CloseBtnCallBack();
        });
    InitText();
    TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &InterADPanel::TimeUp);
    // Records that a listener exists, so a panel that never reached Inited does not try to remove
    // one.
    listening_ = true;
}

std::string InterADPanel::PriceFor(const std::string& country) {
    // Without a row for the gift the label is left empty, and no price is made up.
    const TZ::ResumePayJsonObject* row = TZ::CommonData::Instance().ResumePayTable.Find(kGift);
    if (!row) return "";
    // The match is exact and in lower case: "jp" gives the JPY amount followed by J¥, while "JP",
    // an empty code or any unlisted country falls through to the dollar price.
    if (country == "vn") return PayPanel::Decimal(row->VND) + "₫";
    if (country == "br") return PayPanel::Decimal(row->BRL) + "R";
    if (country == "jp") return PayPanel::Decimal(row->JPY) + "J¥";
    return PayPanel::Decimal(row->Dollar) + "$";
}

void InterADPanel::InitText() {
    const TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
    // Without a launcher the country is empty, which PriceFor answers in dollars.
    if (auto* t = btnText.get()) t->SetText(PriceFor(launcher ? launcher->GetCountryStr() : ""));
    // The countdown is visible only while the offer can still be shown.
    if (auto* t = timeText.get()) t->node()->SetActive(ShopData::GetInstance().interADCanShow);
}

void InterADPanel::TimeUp() {
    if (auto* t = timeText.get()) t->SetText(DailyPanel::WaitText(ShopData::GetInstance().interADTime));
}

void InterADPanel::PayADCallBack() {
    TZ::IPay* pay = TZ::PayController::Instance().payInstance;
    // With no payment backend present, the press does nothing and the panel stays open.
    if (!pay) return;
    // Granted also when the store answers after this panel is gone.
    pay->Pay([](const std::string& payID) { PaySuccess(payID); }, kGift, "", "", 0);
}

// Static, and works through singletons and events only, so it needs no live panel when the store
// answers.
void InterADPanel::PaySuccess(const std::string& payID) {
    // The shop records the gift and grants all of it, its dresses included.
    TZ::EventCenter::Broadcast(TZ::FrameEventType::Restore, payID);
    auto& shop = ShopData::GetInstance();
    // Both flags are cleared before the two dressing-screen events go out, so listeners that read
    // them see the offer as over.
    shop.interADCanShow = false;
    shop.isADGiftCanShow = false;
    TZ::EventCenter::Broadcast(EventType::UpdateDressTopFunctionUI, true);
    TZ::EventCenter::Broadcast(EventType::UpdateDressInterGiftBtn);
    // The dresses listed in the pop-up come from the global row named by the gift, the same key
    // the purchase was made with.
    TZ::PanelController::Instance().Open("RewardPanel", {RewardType::DressArr, DressData::GetInstance().GlobalParam(kGift)});
    TZ::PanelController::Instance().Close("InterADPanel");
}

// The panel is closed by the callback passed to the animation, not at the press itself.
void InterADPanel::CloseBtnCallBack() {
    GardenTools::Instance().NormalPanelCloseAnim(closeBtn.get(), panelTransform.get(),
                                                 [] { TZ::PanelController::Instance().Close("InterADPanel"); }, false);
}

void InterADPanel::Destroy(TZ::PanelBase* panel, const std::string& name) {
    if (listening_) TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &InterADPanel::TimeUp);
    // Cleared so that the destructor, which runs the same check, skips the removal.
    listening_ = false;
    TZ::PanelBase::Destroy(panel, name);
}
