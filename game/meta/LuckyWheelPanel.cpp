/*
 * Runs the wheel's screen: it pairs slots with table rows, turns button presses into spin requests
 * and shows the result. A press goes to LuckyWheelManager, which broadcasts StartLuckyWheel once
 * the spin is paid for. The handler has the prize drawn and granted before the wheel moves, and
 * OnLuckyWheelComplete opens the pop-up when it stops. Turning blocks new spins and closing
 * meanwhile, and WheelItems must stay unchanged because curReward points into it. The video button
 * shows either a countdown, ticked by a routine, or the day's count. OnDestroy removes the
 * listener and stops the endless tweens.
 */
#include "game/meta/LuckyWheelPanel.h"

#include <cstdio>

#include "framework/events/EventCenter.h"
#include "framework/language/LanguageWords.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/Tools.h"
#include "game/contest/PKAds.h"
#include "game/contest/PKViews.h"
#include "game/dress/AssetPath.h"
#include "game/meta/GuideData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/LocalTicks.h"
#include "game/meta/LuckyWheelManager.h"
#include "game/meta/MusicManager.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/RewardType.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetTweens.h"
#include "sdk/facade/HexloSDKControl.h"

QUEN_REGISTER_PANEL(LuckyWheelPanel, "LuckyWheelPanel");

namespace {

constexpr int kSpinText = 14035;
constexpr int kTipText = 14037;     // language ids: 14037, 14040
constexpr int kTipTextOne = 14040;
constexpr float kEntranceScale = 0.75f;
constexpr engine::Vec2 kHandOffset{50, -50};

// A fading group (canvas group) or picture loops between two alphas.
void LoopFade(engine::Node* node, float to, float seconds, float hold = 0) {
    if (!node) return;
    if (auto* group = node->GetComponent<engine::CanvasGroup>()) {
        auto seq = tween::Sequence::Create();
        // Each loop returns to the alpha the view started with, so that must differ from the
        // target for the fade to be seen. The light's loop takes 0.5 + 0.25 + 0.5 = 1.25 s.
        const float from = group->alpha;
        seq->Append(tween::DOFade(group, to, seconds));
        if (hold > 0) seq->AppendInterval(hold);
        seq->Append(tween::DOFade(group, from, seconds));
        // Ties the sequence to the node, so that OnDestroy can stop it with DOKill on the node.
        seq->SetTarget(node);
        seq->SetLoops(-1);
    }
}

}  // namespace

void LuckyWheelPanel::OnInit() {
    PanelPath = AssetPath::LuckyWheelPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::CanvasWindows;
    isLoading = false;
}

void LuckyWheelPanel::Inited() {
    TZ::PanelBase::Inited();
    engine::Node* view = panelTransform.get();
    bg = view ? view->Find("bg") : nullptr;
    engine::Node* b = bg.get();
    Wheel = b ? b->Find("Reward") : nullptr;
    GuideHand = b ? b->Find("NormalBtn/hand") : nullptr;
    Selected = ViewAt<engine::Image>(b, "Selected");
    Light = b ? b->Find("light") : nullptr;
    Star1 = b ? b->Find("Star1") : nullptr;
    Star2 = b ? b->Find("Star2") : nullptr;
    AdTime = ViewAt<engine::Text>(b, "ADBtn/time");
    AdTimes = ViewAt<engine::Text>(b, "ADBtn/ad/times");
    Tips = ViewAt<engine::Text>(b, "Tips");
    TicketNum = ViewAt<engine::Text>(view, "TicketBtn/Num");
    adTimes = b ? b->Find("ADBtn/ad") : nullptr;
    countDown = b ? b->Find("ADBtn/time") : nullptr;
    tipWindow = b ? b->Find("tipWindow") : nullptr;

    auto& wheel = LuckyWheelManager::GetInstance();
    WheelItems.clear();
    if (engine::Node* slots = Wheel.get()) {
        WheelItems.reserve(slots->childCount());
        for (size_t k = 0; k < slots->childCount(); ++k) {
            // Children are matched to rows by position, in ascending Index. A child without a row
            // is skipped, so a place in WheelItems need not equal the child's place; the spin's
            // angle uses the item's Index instead.
            const LuckyWheelJsonObject* row = k < wheel.WheelOrders.size() ? wheel.GetData(wheel.WheelOrders[k]) : nullptr;
            if (!row) {
                engine::LogError("LuckyWheelPanel: no wheel row for slot " + std::to_string(k));
                continue;
            }
            WheelItems.emplace_back(slots->children()[k].get(), *row);
        }
    }

    engine::Ref<LuckyWheelPanel> self(this);
    auto call = [self](void (LuckyWheelPanel::*method)()) {
        return [self, method] {
            if (LuckyWheelPanel* p = self.get()) (p->*method)();
        };
    };
    AdBtn = PKViews::Hook(b, "ADBtn", call(&LuckyWheelPanel::OnAdBtnClick));
    NormalBtn = PKViews::Hook(b, "NormalBtn", call(&LuckyWheelPanel::OnNormalBtnClick));
    CloseBtn = PKViews::Hook(b, "CloseBtn", call(&LuckyWheelPanel::OnCloseBtnClick));
    TZ::EventCenter::AddListener(EventType::StartLuckyWheel, this, &LuckyWheelPanel::StartLuckyWheel);
    listening_ = true;
    PKViews::SetLanguage(ViewAt<engine::Text>(b, "NormalBtn/Text"), kSpinText);

    if (b) {
        b->SetLocalScale({0, 0, 0});
        tween::DOScale(b, kEntranceScale, 0.25f)->SetEase(tween::Ease::OutBack)->OnComplete([self] {
            LuckyWheelPanel* p = self.get();
            if (!p) return;
            p->OpenGuide();
            HexloSDKControl::Instance().ShowYsAd(MsgShowType::T2);
        });
    }
    // The "?" opens the tip and a second tap closes it; so does a tap on the tip.
    PKViews::Hook(b, "tipBtn", [self] {
        if (LuckyWheelPanel* p = self.get()) p->ShowTip(!p->tipShown_);
    });
    PKViews::Hook(b, "tipWindow", [self] {
        if (LuckyWheelPanel* p = self.get()) p->ShowTip(false);
    });
}

void LuckyWheelPanel::ShowTip(bool show) {
    tipShown_ = show;
    engine::Node* w = tipWindow.get();
    if (!w) return;
    // Stops a tween still under way, so quick taps don't leave two tweens pulling the scale in
    // opposite directions.
    tween::DOKill(w);
    tween::DOScale(w, show ? 1.f : 0.f, 0.125f);
}

void LuckyWheelPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    // The daily reset comes before the labels, which would otherwise show an earlier day's count
    // or wait.
    LuckyWheelManager::GetInstance().UpdateAdTimes();
    UpdateAdText();
    UpdateText();
    Turning = false;
    Decorate();
}

void LuckyWheelPanel::Decorate() {
    LoopFade(Light.get(), 1, 0.5f, 0.25f);
    LoopFade(Star1.get(), 1, 0.5f);
    LoopFade(Star2.get(), 0, 0.4f);
}

void LuckyWheelPanel::UpdateText() {
    const LuckyWheelData& data = LuckyWheelManager::GetInstance().LuckyWheelData;
    PKViews::SetText(TicketNum.get(), std::to_string(data.Ticket));
    // The gray is only a look: the button still takes presses, and SweepstakesByTickets refuses
    // them at 0 tickets.
    if (auto* button = NormalBtn.get())
        if (auto* image = button->node()->GetComponent<engine::Image>())
            image->SetMaterial(data.Ticket == 0 ? GardenTools::Instance().GetUIGray() : nullptr);
    // Counts down to the pet of spin 5. While the opening spins pay gold, GoldTimes equals
    // TotalTimes, so after three spins the text gets 5 - 3 = 2. From the fifth spin on it is
    // blank.
    PKViews::SetText(Tips.get(), data.TotalTimes > 4 ? "" : TZ::LanguageWords::CountText(kTipTextOne, kTipText, 5 - data.GoldTimes));
}

void LuckyWheelPanel::UpdateAdText() {
    auto& wheel = LuckyWheelManager::GetInstance();
    const int wait = wheel.GetAdInterval();
    if (wait > 0 && LocalTicks::Now() < wheel.NextAdTicks()) {
        // Kept as a fixed end time, so each tick works from the clock and late ticks do not add up
        // to a drift.
        resumeTime = wheel.NextAdTicks();
        if (auto* n = adTimes.get()) n->SetActive(false);
        if (auto* n = countDown.get()) n->SetActive(true);
        if (countDownRoutine_) StopRoutine(countDownRoutine_);
        // Fills the label at once, since the routine waits a second before its first update.
        UpdateCoundDown();
        countDownRoutine_ = StartRoutine(CountDownEverySecond());
        return;
    }
    ShowCount();
}

void LuckyWheelPanel::ShowCount() {
    // Also reached from inside the countdown's own tick; stopping the routine here is what ends
    // its endless loop.
    if (countDownRoutine_) StopRoutine(countDownRoutine_);
    countDownRoutine_ = 0;
    if (auto* n = adTimes.get()) n->SetActive(true);
    if (auto* n = countDown.get()) n->SetActive(false);
    PKViews::SetText(AdTimes.get(), std::to_string(LuckyWheelManager::GetInstance().LuckyWheelData.AdTimes) + "/" +
                               std::to_string(LuckyWheelConst::kDailyVideoSpins));
}

engine::Routine LuckyWheelPanel::CountDownEverySecond() {
    for (;;) {
        co_await engine::Seconds(1);
        UpdateCoundDown();
    }
}

void LuckyWheelPanel::UpdateCoundDown() {
    const int64_t left = resumeTime - LocalTicks::Now();
    if (left < 0) {
        ShowCount();
        return;
    }
    // With 2,995,000,000 ticks left, 299 whole seconds show as 04:59. The % 100 keeps the minutes
    // to two digits, so the text fits the buffer.
    const int64_t seconds = left / LocalTicks::kPerSecond;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60 % 100),
                  static_cast<long long>(seconds % 60));
    PKViews::SetText(AdTime.get(), text);
}

void LuckyWheelPanel::OnNormalBtnClick() {
    // Comes before the Turning test, so a press during a spin puts the hand away too.
    CloseGuide();
    if (Turning) return;
    LuckyWheelManager::GetInstance().SweepstakesByTickets();
}

void LuckyWheelPanel::OnAdBtnClick() {
    // A video asked for while the panel closes would spend a spin with no
    // wheel left to pay it.
    if (Turning || closing_) return;
    // The label follows the accepted request, before the video plays; the
    // wait after it shows the next time the screen opens.
    if (LuckyWheelManager::GetInstance().SweepstakesByAd()) UpdateAdText();
}

void LuckyWheelPanel::OnCloseBtnClick() {
    // Closing now would lose the pop-up for a prize already granted.
    if (Turning) return;
    closing_ = true;
    GardenTools::Instance().NormalPanelCloseAnim(CloseBtn.get(), panelTransform.get(), [] {
        TZ::PanelController::Instance().Close("LuckyWheelPanel");
        GuideManager::GetInstance().CompleteGuide(GuideConst::Wheel);
    }, false);
}

void LuckyWheelPanel::StartLuckyWheel() {
    Turning = true;
    if (auto* selected = Selected.get()) {
        tween::DOKill(selected);
        selected->color = {1, 1, 1, 0};
    }
    MusicManager::Instance().PlaySound("LuckyWheel");
    // The prize is the player's from this call on; the turning only shows it. UpdateText follows
    // because the draw changes TotalTimes and GoldTimes.
    curReward = LuckyWheelManager::GetInstance().GetRewardItem(WheelItems);
    UpdateText();
    engine::Node* wheel = Wheel.get();
    if (!curReward || !wheel) {
        // Without this the spin and close buttons would stay dead after a failed draw.
        Turning = false;
        return;
    }
    tween::DOKill(wheel);
    // The target angle is counted from zero, so the wheel must start there to make its full turns
    // after an earlier spin.
    wheel->SetLocalRotationZ(0);
    engine::Ref<LuckyWheelPanel> self(this);
    // Index 1 gives 45 + 2115 = 2160 degrees, six full turns, and rests where it began; Index 2
    // gives 2205 and rests 45 degrees further.
    tween::DOLocalRotate(wheel, static_cast<float>(curReward->Index) * kSlotDegrees + kSpinBaseDegrees, kSpinSeconds)
        ->SetEase(tween::Ease::OutCubic)
        ->OnComplete([self] {
            if (LuckyWheelPanel* p = self.get()) p->OnLuckyWheelComplete();
        });
}

void LuckyWheelPanel::OnLuckyWheelComplete() {
    Turning = false;
    LuckyWheelItem* item = curReward;
    curReward = nullptr;
    if (!item) return;
    auto& panels = TZ::PanelController::Instance();
    // The prize was granted with the draw; the numbers on show and these
    // pop-ups follow now.
    TZ::EventCenter::Broadcast(EventType::UpdateGoldText);
    switch (item->Data.RewardType) {
        case LuckyWheelRewardType::Pet:
            // The pop-up must get the pet's id before InitItem runs: once the pet is owned,
            // InitItem replaces Data with its conversion row.
            panels.Open("PetInfoPanel", {item->Data.Rewards});
            item->InitItem();
            break;
        case LuckyWheelRewardType::Dress:
            panels.Open("RewardPanel", {RewardType::Dress, LuckyWheelManager::GetInstance().RandomDressId});
            break;
        case LuckyWheelRewardType::Gold:
            panels.Open("RewardPanel", {RewardType::Gold, item->Data.Rewards, RewardPanel::kPaid});
            break;
    }
    // Ten passes of 0.2 s make five blinks over 2 s, and the even number ends with the marker
    // hidden again.
    if (auto* selected = Selected.get()) tween::DOFade(selected, 1, 0.2f)->SetLoops(10, tween::LoopType::Yoyo);
}

void LuckyWheelPanel::OpenGuide() {
    engine::Node* hand = GuideHand.get();
    if (!hand || GuideData::GetInstance().GetShowGuide(GuideType::LuckyWheel) ||
        !GuideManager::GetInstance().CheckCurrentGuide(GuideConst::Wheel))
        return;
    hand->SetActive(true);
    // Read before the offset is applied, so the hand swings between the shifted spot and its own
    // place.
    const engine::Vec2 home = hand->anchoredPosition();
    hand->SetAnchoredPosition({home.x + kHandOffset.x, home.y + kHandOffset.y});
    tween::DOAnchorPos(hand, home, 0.5f)->SetLoops(-1, tween::LoopType::Yoyo);
}

void LuckyWheelPanel::CloseGuide() {
    engine::Node* hand = GuideHand.get();
    // An active hand is the sign that the guide is showing; without it nothing is saved as seen.
    // OnDestroy comes here too, so leaving the screen also counts.
    if (!hand || !hand->activeSelf()) return;
    tween::DOKill(hand);
    hand->SetActive(false);
    GuideData::GetInstance().SaveGuideType(GuideType::LuckyWheel);
}

void LuckyWheelPanel::OnDestroy() {
    CloseGuide();
    for (engine::Node* n : {Light.get(), Star1.get(), Star2.get()})
        if (n) tween::DOKill(n);
    if (auto* selected = Selected.get()) tween::DOKill(selected);
    if (listening_) TZ::EventCenter::RemoveListener(EventType::StartLuckyWheel, this, &LuckyWheelPanel::StartLuckyWheel);
    listening_ = false;
    TZ::PanelBase::OnDestroy();
    PKAds::CloseYsAd();
}
