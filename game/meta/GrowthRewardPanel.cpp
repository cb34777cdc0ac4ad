/*
 * Shows a reward suit on a default character and, once Receive is pressed, records the unlock and
 * pays a growth stage's gold. Inited finds the nodes and hooks the buttons. OnShow then copies its
 * parameters into the panel's fields, and InitDressUI draws from those fields, so they have to be
 * set before it runs. ReceiveGrowthReward later grants from the same fields, so what is granted is
 * what was shown.
 */
#include "game/meta/GrowthRewardPanel.h"

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/PKAds.h"
#include "game/contest/PKData.h"
#include "game/contest/PKViews.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/spine/SpineItem.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "game/meta/MusicManager.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/RewardType.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "sdk/facade/HexloSDKControl.h"

QUEN_REGISTER_PANEL(GrowthRewardPanel, "GrowthRewardPanel");

namespace {
constexpr int kReceiveText = 10028;
constexpr int kLaterText = 10048;
constexpr const char* kPraiseSuit = "praise_and_reward";
}  // namespace

void GrowthRewardPanel::OnInit() {
    PanelPath = AssetPath::GrowthRewardPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void GrowthRewardPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    bodyPanel = view ? view->Find("bg/dressPanel/BodyPanel") : nullptr;
    heartText = ViewAt<engine::Text>(view, "bg/heartBan/Text");
    titlegoldText = ViewAt<engine::Text>(view, "bg/goldBtn/Text");
    dressBtnText = ViewAt<engine::Text>(view, "bg/dressPanel/yesBtn/Text");
    GrowCloseBtnText = ViewAt<engine::Text>(view, "bg/dressPanel/GrowthBtnGroup/GrowCloseBtn/Text");
    ReceiveBtnText = ViewAt<engine::Text>(view, "bg/dressPanel/GrowthBtnGroup/ReceiveBtn/Text");
    engine::Ref<GrowthRewardPanel> self(this);
    // Wraps a method for a button. The lambda holds a Ref and tests it at every press, so a press
    // that arrives when the Ref is empty does nothing instead of calling through a null pointer.
    auto call = [self](void (GrowthRewardPanel::*method)()) {
        return [self, method] {
            if (GrowthRewardPanel* p = self.get()) (p->*method)();
        };
    };
    ReceiveBtn = PKViews::Hook(view, "bg/dressPanel/GrowthBtnGroup/ReceiveBtn", call(&GrowthRewardPanel::ReceiveGrowthReward));
    GrowCloseBtn = PKViews::Hook(view, "bg/dressPanel/GrowthBtnGroup/GrowCloseBtn", call(&GrowthRewardPanel::CloseBtnCallBack));
    closeBtn = PKViews::Hook(view, "bg/closeBtn", call(&GrowthRewardPanel::CloseBtnCallBack));
    dressBtn = PKViews::Hook(view, "bg/dressPanel/yesBtn", call(&GrowthRewardPanel::RewardDressCallBack));
    PKViews::SetLanguage(ReceiveBtnText.get(), kReceiveText);
    PKViews::SetLanguage(dressBtnText.get(), kReceiveText);
    PKViews::SetLanguage(GrowCloseBtnText.get(), kLaterText);
    // Both balances are read once while the view is built; no other method here writes these two
    // labels again.
    PKViews::SetText(titlegoldText.get(), std::to_string(CurrencyData::GetInstance().goldNum));
    PKViews::SetText(heartText.get(), std::to_string(CurrencyData::GetInstance().heartNum));
    if (closeBtn) closeBtn->node()->SetActive(false);
}

void GrowthRewardPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    const SuitRewardType* kind = ParamAt<SuitRewardType>(para, 0);
    // A missing first parameter, or one of another type, counts as Growth.
    type = kind ? *kind : SuitRewardType::Growth;
    if (type == SuitRewardType::Growth) {
        // The row is copied by value, so the later grant does not depend on the caller keeping its
        // own row alive.
        if (const auto* row = ParamAt<GrowupJsonObject>(para, 1)) growData = *row;
        else engine::LogError("GrowthRewardPanel: a growth reward needs its stage row");
        goldNum = growData.coinReward;
        dressStr = growData.suitReward;
        if (closeBtn) closeBtn->node()->SetActive(false);
        // The group holds the Receive and Later buttons. A missing view or group is skipped and
        // the rest of the screen still builds.
        if (engine::Node* group = panelTransform ? panelTransform->Find("bg/dressPanel/GrowthBtnGroup") : nullptr)
            group->SetActive(true);
        engine::LogInfo("GrowupJsonObject ID:" + std::to_string(growData.ID));
        engine::LogInfo("GrowupJsonObject suitReward:" + growData.suitReward);
    } else if (type == SuitRewardType::Praise) {
        // The suit's dresses are the global row's value, not its name.
        dressStr = DressData::GetInstance().GlobalParam(kPraiseSuit);
    }
    InitDressUI();
    MusicManager::Instance().PlaySound("SuitReward");
    HexloSDKControl::Instance().ShowYsAd(MsgShowType::T3);
}

// Builds the character under bodyPanel, fits it to the screen, then dresses and colours it.
// Without a body node, or when no character could be created, it stops early and OnShow carries on
// with the sound and the ad.
void GrowthRewardPanel::InitDressUI() {
    engine::Node* body = bodyPanel.get();
    if (!body) return;
    playerSpine = SpineItem::Create(ConstClass::DefaultRole, body, true, true);
    GardenTools::Instance().PhoneAdaptation(body, 0.9f, {-10, -530}, true);
    if (!playerSpine) return;
    GrowthData::DressBody(dressStr, *playerSpine, static_cast<int>(type));
    // The colours below come from the stage row, which OnShow fills for Growth alone, so a Praise
    // suit keeps the character's own colours.
    if (type != SuitRewardType::Growth) return;
    // The first id colours the front hair and the second the back hair. A list with one id changes
    // the front only, an empty list changes neither, and a third id would be ignored.
    const std::vector<std::string> hair = IdList::Split(growData.hairColor);
    if (!hair.empty()) playerSpine->FrontHairColorID(hair[0]);
    if (hair.size() > 1) playerSpine->BackHairColorID(hair[1]);
    if (!growData.skinColor.empty()) playerSpine->BodyColorID(growData.skinColor);
}

void GrowthRewardPanel::ReceiveGrowthReward() {
    // The flag is set before anything is granted and is not cleared again here, so a second press
    // while the panel is closing cannot grant twice.
    if (received_) return;
    received_ = true;
    auto& growth = GrowthData::GetInstance();
    if (type == SuitRewardType::Praise) {
        growth.SaveGrowthUnlock(dressStr);
    } else if (type == SuitRewardType::Growth) {
        // The stage and its gold are saved together, once; the pop-up shows the paid gold.
        const bool fresh = growth.SaveGrowthUnlock(growData.ID, dressStr);
        // Sent after the unlock is saved, so a listener that reads the growth data finds this
        // stage already recorded.
        TZ::EventCenter::Broadcast(EventType::GrowthRewad, growData.ID);
        goldflag = 1;
        if (fresh) {
            // With goldflag at 1 a goldNum of 200 pays 200. The same value goes to the wallet and
            // to the pop-up, so the two cannot differ.
            const int gold = goldNum * goldflag;
            CurrencyData::GetInstance().GoldNum(gold);
            TZ::PanelController::Instance().Open("RewardPanel", {RewardType::GoldForGrowthReward, gold, RewardPanel::kPaid});
            PKData::GetInstance().AddDoubleGoldNum();
        }
    }
    CloseBtnCallBack();
}

void GrowthRewardPanel::RewardDressCallBack() { CloseBtnCallBack(); }

void GrowthRewardPanel::CloseBtnCallBack() { TZ::PanelController::Instance().Close("GrowthRewardPanel"); }

// Ends the ad that OnShow opened, whichever button closed the panel.
void GrowthRewardPanel::OnDestroy() {
    TZ::PanelBase::OnDestroy();
    PKAds::CloseYsAd();
}
