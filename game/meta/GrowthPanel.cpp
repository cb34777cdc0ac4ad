/*
 * Shows the growth road as a scroll of stage items and plays the hearts gained since they were
 * last recorded as shown. Inited finds the widgets, builds the items, starts their bars and then
 * subscribes to events. InitSliderAni compares the old and current hearts, staggers the affected
 * items and blocks touches meanwhile. OnShow and ContinueGuide may put a hint hand on the close
 * button, and OnDestroy takes listeners, tweens and items down in order.
 */
#include "game/meta/GrowthPanel.h"

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/panels/PanelController.h"
#include "framework/panels/PanelFactory.h"
#include "framework/ui/GardenTools.h"
#include "game/contest/MainData.h"
#include "game/contest/PKViews.h"
#include "game/dress/AssetPath.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "game/meta/GrowthItem.h"
#include "game/meta/GuideData.h"
#include "game/meta/ViewAt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/NodeTweens.h"

QUEN_REGISTER_PANEL(GrowthPanel, "GrowthPanel");

namespace {
constexpr float kHintHandY = -36;
}  // namespace

GrowthPanel::GrowthPanel() = default;
// Defined here because destroying ItemDic's unique pointers needs the complete GrowthItem type.
GrowthPanel::~GrowthPanel() = default;

void GrowthPanel::OnInit() {
    PanelPath = AssetPath::GrowthPanel;
    cacheType = TZ::CacheType::RealTime;
    panelOrder = TZ::PanelOrder::Canvas;
    isLoading = true;
}

void GrowthPanel::Inited() {
    TZ::PanelBase::Inited();
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) growthItem = loader->LoadPrefab(AssetPath::GrowthItem);
    engine::Node* view = panelTransform.get();
    goldBtn = ViewAt<engine::Button>(view, "bg/goldBtn");
    growthScroll = ViewAt<engine::ScrollRect>(view, "bg/Mask/GrowthScroll");
    hand = view ? view->Find("bg/closeBtn/hand") : nullptr;
    mb = view ? view->Find("bg/mb") : nullptr;
    goldText = ViewAt<engine::Text>(view, "bg/goldBtn/Text");
    heartText = ViewAt<engine::Text>(view, "bg/heartBan/Text");
    // The button callbacks reach the panel through this reference and do nothing once it yields
    // null.
    engine::Ref<GrowthPanel> self(this);
    closeBtn = PKViews::Hook(view, "bg/closeBtn", [self] {
        if (GrowthPanel* p = self.get()) p->CloseBtnCallBack();
    });
    if (auto* b = goldBtn.get()) b->onClick.AddListener([self] {
        if (GrowthPanel* p = self.get()) p->OpenShopPanel();
    });
    InitUI();
    TZ::EventCenter::AddListener(EventType::UpdateGoldText, this, &GrowthPanel::InitText);
    TZ::EventCenter::AddListener(EventType::ContinueGuide, this, &GrowthPanel::ContinueGuide);
    // Lets OnDestroy remove the listeners only if Inited got far enough to add them.
    listening_ = true;
    auto& growth = GrowthData::GetInstance();
    engine::LogInfo("GetTargetGrowthTotalLikes:" + std::to_string(growth.GetTargetGrowthTotalLikes()));
    engine::LogInfo("GetLastGrowthTotalLikes:" + std::to_string(growth.GetLastGrowthTotalLikes()));
}

void GrowthPanel::InitUI() {
    auto& growth = GrowthData::GetInstance();
    // Must come before the items are built: their constructors may start hands, and emplacing a
    // new map afterwards would discard those sequences.
    growth.GrowthSequenceDic.emplace();
    engine::ScrollRect* scroll = growthScroll.get();
    engine::Node* content = scroll ? scroll->content() : nullptr;
    if (!content || !growthItem) {
        engine::LogError("GrowthPanel: no scroll content or item template");
        return;
    }
    // Expects ids from 1 up to the table size without gaps. The highest stage is created first and
    // stage 1 last, the order that the scroll position in InitSliderPos is based on.
    for (int id = static_cast<int>(growth.GrowupTableDic.size()); id >= 1; --id) {
        const GrowupJsonObject* row = growth.GetGrowupForID(id);
        if (!row) continue;
        engine::Node* view = engine::Instantiate(*growthItem, content, AssetPath::GrowthItem);
        if (view) view->SetName("GrowthItem" + std::to_string(id));
        ItemDic[id] = std::make_unique<GrowthItem>(view, id, *row);
    }
    // Comes after the loop because it looks the items up in ItemDic.
    InitSliderAni();
    InitText();
}

void GrowthPanel::InitSliderPos() {
    engine::ScrollRect* scroll = growthScroll.get();
    engine::Node* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    const int oldFlag = GrowthData::GetInstance().GetOldGrowthFlag();
    const float n = static_cast<float>(ItemDic.size());
    const float H = GardenTools::Instance().GetContentSize(content, nullptr).y;
    const auto& currency = CurrencyData::GetInstance();
    // With 10 items, a height of 2000 and old stage 3, new hearts give (1 - 0.3) * 2000 = 1400.
    // Without new hearts the full height is used, and n > 0 keeps an empty road from dividing by
    // zero.
    const float y = currency.growthOldHeart < currency.heartNum && n > 0 ? (1 - oldFlag / n) * H : H;
    tween::DOAnchorPos(content, {0, y}, 0.1f);
}

void GrowthPanel::InitSliderAni() {
    // Positions the scroll first, because InitSlider may record the new hearts as shown, and the
    // old total would then be lost for this sum. The flags below are kept in locals for the same
    // reason.
    InitSliderPos();
    auto& growth = GrowthData::GetInstance();
    const int newFlag = growth.GetNewGrowthFlag();
    const int oldFlag = growth.GetOldGrowthFlag();
    const auto& currency = CurrencyData::GetInstance();
    int a = 0;
    if (oldFlag < newFlag) {
        a = newFlag - oldFlag + 1;
        int k = 0;
        // Going from stage 1 to 3 animates items 2, 3 and 4 with delays 0, 1 and 2, and a is 3.
        // The extra item shows progress towards the next stage; past the end of the road it is not
        // found and the loop stops.
        for (int id = oldFlag + 1; id <= newFlag + 1; ++id, ++k) {
            auto it = ItemDic.find(id);
            if (it == ItemDic.end()) break;
            it->second->InitSlider(k, newFlag);
        }
    } else if (currency.growthOldHeart >= currency.heartNum) {
        return;
    } else {
        // Hearts rose without reaching a new stage, so only the stage being filled is animated.
        a = 1;
        if (auto it = ItemDic.find(oldFlag + 1); it != ItemDic.end()) it->second->InitSlider(oldFlag, newFlag);
    }
    engine::Node* blocker = mb.get();
    if (!blocker) return;
    // Covers the screen for one kStageSeconds per counted stage, so that a tap cannot interrupt
    // the bars.
    blocker->SetActive(true);
    StartRoutine(ReleaseTouchesAfter(static_cast<float>(a) * kStageSeconds));
}

engine::Routine GrowthPanel::ReleaseTouchesAfter(float seconds) {
    co_await engine::Seconds(seconds);
    // The blocker is looked up again after the wait, since it may be gone by then.
    if (engine::Node* blocker = mb.get()) blocker->SetActive(false);
}

// Also the handler for UpdateGoldText, so a change of gold refreshes both numbers while the panel
// is open.
void GrowthPanel::InitText() {
    const auto& currency = CurrencyData::GetInstance();
    PKViews::SetText(goldText.get(), std::to_string(currency.goldNum));
    PKViews::SetText(heartText.get(), std::to_string(currency.heartNum));
}

void GrowthPanel::OnShow(const TZ::PanelParams& para) {
    TZ::PanelBase::OnShow(para);
    // Paired with StopMainTimeUp in OnDestroy.
    MainData::GetInstance().StartMainTimeUp();
    OpenGuide(GuideType::RewardSuit, GuideType::BackMain, true, false);
}

void GrowthPanel::ContinueGuide(GuideType type) {
    // GrowthItem broadcasts BackMain once a reward is received, which makes the close button the
    // next hint; other steps are ignored.
    if (type == GuideType::BackMain) OpenGuide(GuideType::RewardSuit, GuideType::BackMain, true, false);
}

// The hand changes only while BackMain has not been shown and oldType has. Saving lies outside
// that check and comes last, so the check still sees the earlier guide state.
void GrowthPanel::OpenGuide(GuideType oldType, GuideType Type, bool isShow, bool isSave) {
    GuideData& guide = GuideData::GetInstance();
    if (Type == GuideType::BackMain && !guide.GetShowGuide(GuideType::BackMain) && guide.GetShowGuide(oldType)) {
        if (isShow) GardenTools::Instance().GuideHandAnim(hand.get(), kHintHandY);
        else GardenTools::Instance().StopGuideHandAnim(hand.get());
    }
    if (isSave) guide.SaveGuideType(Type);
}

void GrowthPanel::CloseBtnCallBack() {
    TZ::EventCenter::Broadcast(EventType::UpdateRedPoint);
    // Stops the hint hand if its step was pending, then saves BackMain as done.
    OpenGuide(GuideType::RewardSuit, GuideType::BackMain, false, true);
    auto& panels = TZ::PanelController::Instance();
    panels.Close("GrowthPanel");
    panels.Open("Main");
}

void GrowthPanel::OpenShopPanel() { TZ::PanelController::Instance().Open("ShopPanel"); }

void GrowthPanel::OnDestroy() {
    // Sent while the items still exist, so each drops its listeners through CloseHandle; their
    // destructors then have nothing left to remove.
    TZ::EventCenter::Broadcast(EventType::GrowthRewadClose);
    MainData::GetInstance().StopMainTimeUp();
    GardenTools::Instance().StopGuideHandAnim(hand.get());
    // The endless hand loops are killed before ItemDic is cleared and the base class finishes the
    // teardown.
    GrowthData::GetInstance().CleanSequenceDic();
    if (listening_) {
        TZ::EventCenter::RemoveListener(EventType::UpdateGoldText, this, &GrowthPanel::InitText);
        TZ::EventCenter::RemoveListener(EventType::ContinueGuide, this, &GrowthPanel::ContinueGuide);
        listening_ = false;
    }
    ItemDic.clear();
    TZ::PanelBase::OnDestroy();
}
