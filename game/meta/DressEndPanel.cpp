/*
 * Pays the rewards for a finished dressing and runs the pet progress bar on the same screen.
 * Inited binds the views and reports the level; OnShow then grants the dress, ticket and gold and
 * calls InitUnlockPetProgress, which derives the pet and its current and maximum steps from the
 * saved count. A watched video raises both the panel's step and the saved count, and Receive
 * unlocks the pet if the bar is full before it closes the screen. Button, video and tween
 * callbacks hold an engine::Ref to the panel and test it, since they can outlive it.
 */
#include "game/meta/DressEndPanel.h"

#include <cmath>

#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/MainData.h"
#include "game/contest/PKAds.h"
#include "game/contest/PKViews.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressData.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/DressRewardPool.h"
#include "game/meta/LuckyWheelManager.h"
#include "game/meta/PetManager.h"
#include "game/meta/PetUnlockProgress.h"
#include "game/meta/RewardItem.h"
#include "game/meta/ViewAt.h"
#include "framework/save/EaseUse.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/DOVirtual.h"
#include "platform/tween/TweenManager.h"
#include "sdk/facade/HexloData.h"
#include "sdk/facade/HexloSDKControl.h"

QUEN_REGISTER_PANEL(DressEndPanel, "DressEndPanel");

namespace {

constexpr int kReceiveText = 10028;
constexpr int kProgressText = 14038;
constexpr float kBarSeconds = 1;

// A missing row reads as an empty string, which atoi in OnShow turns into 0 gold.
std::string Global(const char* key) {
    const TZ::GlobalJsonObject* row = DressData::GetInstance().GetGlobalData(key);
    return row ? row->param1 : "";
}

int StoredProgress() { return TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::PetUnlockProgress, 0); }

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void DressEndPanel::OnInit() {
    PanelPath = AssetPath::DressEndPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void DressEndPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    engine::Node* bg = view ? view->Find("bg") : nullptr;
    GoldTxt = ViewAt<engine::Text>(bg, "Top/Gold/Num");
    TicketTxt = ViewAt<engine::Text>(bg, "Top/Ticket/Num");
    Pet = bg ? bg->Find("Pet") : nullptr;
    engine::Node* pet = Pet.get();
    PetReceive = pet ? pet->Find("Receive") : nullptr;
    ProgressTxt = ViewAt<engine::Text>(pet, "ProgressText");
    LockPet = ViewAt<engine::Image>(pet, "LockPet");
    UnlockPet = ViewAt<engine::Image>(pet, "Mask/UnlockPet");
    ProgressMask = pet ? pet->Find("Mask") : nullptr;
    Reward = bg ? bg->Find("Reward") : nullptr;
    engine::Node* reward = Reward.get();
    GoldNum = ViewAt<engine::Text>(reward, "RewardList/2/Num");
    DressIcon = ViewAt<engine::Image>(reward, "RewardList/1/Icon");
    AddProgressTxt = ViewAt<engine::Text>(reward, "AddProgress/Text");
    engine::Ref<DressEndPanel> self(this);
    ReceiveBtn = PKViews::Hook(reward, "Receive", [self] {
        if (DressEndPanel* p = self.get()) p->OnReceiveBtnClick();
    });
    AddProgressBtn = PKViews::Hook(reward, "AddProgress", [self] {
        if (DressEndPanel* p = self.get()) p->OnAddProgressBtnClick();
    });
    PKViews::SetLanguage(ViewAt<engine::Text>(reward, "Receive/Text"), kReceiveText);
    // Taken before anything pads the mask, because all later sizes are computed from this full
    // height.
    if (engine::Node* mask = ProgressMask.get()) maskHeight_ = mask->sizeDelta().y;

    // The finished dressing is a level of the "dressup" game.
    HexloSDKControl& sdk = HexloSDKControl::Instance();
    sdk.TJCustomEvent("self_InGame", HexloSDKControl::StringMap{
                                         {"game", "dressup"},
                                         {"level", std::to_string(HexloData::PlayGameType1Count())},
                                         {"time", std::to_string(sdk.GetPlayTime(true))},
                                     });
    sdk.FinishLevel("dressup", std::to_string(sdk.GetPlayTime(true)));
}

void DressEndPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    auto& dress = DressData::GetInstance();
    dressId = DressRewardPool::GetInstance().GetDressRewardFormPool(static_cast<int>(DressRewardPoolType::Dress));
    // -1 means the pool has nothing to give: the dress slot is hidden, and the gold and ticket are
    // still paid.
    if (dressId == -1) {
        Show(Reward ? Reward->Find("RewardList/1") : nullptr, false);
    } else {
        // The draw itself grants nothing; without this unlock the next draw would return the same
        // dress.
        dress.SaveUnlockDressItem(dressId);
        if (auto* icon = DressIcon.get()) icon->SetSprite(RewardItem::Thumbnail(dressId));
    }
    const std::string gold = Global("DressEnd_Gold");
    PKViews::SetText(GoldNum.get(), gold);
    LuckyWheelManager::GetInstance().AddTickets();
    CurrencyData::GetInstance().GoldNum(std::atoi(gold.c_str()));
    InitUnlockPetProgress();
    // Both counters at the top are read after the payments, so they already include this reward.
    PKViews::SetText(GoldTxt.get(), std::to_string(CurrencyData::GetInstance().goldNum));
    PKViews::SetText(TicketTxt.get(), std::to_string(LuckyWheelManager::GetInstance().LuckyWheelData.Ticket));
    // Taken only when exactly one parameter came and it holds a function; otherwise closeCallback
    // stays as it was, and OnDestroy skips an empty one.
    if (para.size() == 1)
        if (const auto* done = ParamAt<std::function<void()>>(para, 0)) closeCallback = *done;
    HexloSDKControl::Instance().ShowYsAd(MsgShowType::T3);
    HexloSDKControl::Instance().ShowDelayInsterAd(AdType::extra_win, 1);
}

void DressEndPanel::InitUnlockPetProgress() {
    const PetUnlockProgress stage =
        PetUnlockProgress::Find(StoredProgress(), Global("DressEnd_UnlockPet_Times"), Global("DressEnd_UnlockPet_ID"));
    petId = stage.petId;
    // With no steps to show, petId is cleared so that Receive closes without unlocking anything.
    // The pet and the video button are hidden, and the reward block moves to its parent's origin.
    // maxProgress is a divisor further on, so zero must not get past this point.
    if (stage.maxProgress <= 0) {
        // Every pet of the list has been earned.
        petId = 0;
        Show(Pet.get(), false);
        if (engine::Node* reward = Reward.get()) reward->SetLocalPosition({0, 0, 0});
        Show(AddProgressBtn ? AddProgressBtn->node() : nullptr, false);
        return;
    }
    maxProgress = stage.maxProgress;
    curProgress = stage.curProgress;
    UpdateUnlockPetProgress();
    // One step's share, rounded down, while the bar's own text rounds to the nearest percent: with
    // 3 steps this reads "+33%" and the second step shows 67.
    PKViews::SetText(AddProgressTxt.get(), "+" + std::to_string(100 / maxProgress) + "%");
    const std::string name = "Pet_" + std::to_string(petId);
    if (auto* image = UnlockPet.get()) image->SetSprite(EaseUse::LoadSprite<engine::Sprite>("Pet", name));
    if (auto* image = LockPet.get()) image->SetSprite(EaseUse::LoadSprite<engine::Sprite>("Pet", name + "_mask"));
}

void DressEndPanel::SetTopPadding(float padding) {
    // The mask grows from its bottom edge: a top padding is its height less.
    if (engine::Node* mask = ProgressMask.get()) mask->SetSizeDelta({mask->sizeDelta().x, std::max(0.f, maskHeight_ - padding)});
}

void DressEndPanel::UpdateUnlockPetProgress() {
    engine::Node* mask = ProgressMask.get();
    if (!mask || maxProgress <= 0) return;
    // A tween still running from an earlier step would compete with the new one for the mask's
    // size.
    tween::DOKill(mask);
    const float h = maskHeight_ * mask->localScale().y;
    // The bar starts one step back and slides to the current one: with a height of 200 and step 2
    // of 4, the padding runs from 150 down to 100.
    const float from = h * (1 - static_cast<float>(curProgress - 1) / maxProgress);
    const float to = h * (1 - static_cast<float>(curProgress) / maxProgress);
    SetTopPadding(from);
    // The video button shows only while the bar has room and the saved count is above 1.
    // AddProgressCallback redraws before it saves, so this test then sees the count without the
    // new step.
    Show(AddProgressBtn ? AddProgressBtn->node() : nullptr, curProgress < maxProgress && StoredProgress() > 1);
    const double percent = std::nearbyint(static_cast<double>(curProgress) / maxProgress * 100);
    PKViews::SetText(ProgressTxt.get(), PKViews::Format(kProgressText, std::to_string(static_cast<int>(percent))));
    engine::Ref<DressEndPanel> self(this);
    // The mask is set as the tween's target so that DOKill on the mask, here and in OnDestroy,
    // finds it.
    tween::DOVirtual::Float(from, to, kBarSeconds, [self](float padding) {
        if (DressEndPanel* p = self.get()) p->SetTopPadding(padding);
    })->SetTarget(mask);
}

void DressEndPanel::OnReceiveBtnClick() {
    // Without this, a second tap during the closing animation would unlock the pet and open its
    // panel again.
    if (closing_) return;
    closing_ = true;
    if (petId != 0 && curProgress >= maxProgress) {
        PetManager::GetInstance().UnlockPet(petId);
        TZ::PanelController::Instance().Open("PetInfoPanel", {petId});
    }
    GardenTools::Instance().NormalPanelCloseAnim(ReceiveBtn.get(), panelTransform.get(),
                                                 [] { TZ::PanelController::Instance().Close("DressEndPanel"); }, false);
}

void DressEndPanel::OnAddProgressBtnClick() {
    engine::Ref<DressEndPanel> self(this);
    HexloSDKControl::Instance().ShowRewardAd([self] {
        if (DressEndPanel* p = self.get()) p->AddProgressCallback();
        // The watched video's step is kept even when the screen is gone.
        else MainData::SavePetUnlockStep();
    }, AdType::gift_mfzs);
}

void DressEndPanel::AddProgressCallback() {
    curProgress += 1;
    UpdateUnlockPetProgress();
    MainData::SavePetUnlockStep();
}

void DressEndPanel::OnDestroy() {
    if (engine::Node* mask = ProgressMask.get()) tween::DOKill(mask);
    TZ::PanelBase::OnDestroy();
    // Moved out before the call, so the action runs at most once and the member is already empty
    // while it runs.
    std::function<void()> done = std::move(closeCallback);
    closeCallback = nullptr;
    if (done) done();
    PKAds::CloseYsAd();
}
