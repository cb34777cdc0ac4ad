/*
 * Drives one button cell in two modes. A Photo cell only broadcasts its action name and leaves the
 * photo panel to mark it and play the pose, while a Main cell plays the sound and animation itself
 * and records the action in MainData. A tap enters through OnClickCallBack, which puts a rewarded
 * video in front of ActionCallBack while the ad badge is active.
 */
#include "game/dress/photo/ActionItem.h"

#include "framework/events/EventCenter.h"
#include "game/contest/MainData.h"
#include "game/dress/photo/PhotoCells.h"
#include "game/dress/spine/SpineManager.h"
#include "game/meta/GuideData.h"
#include "game/meta/MusicManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "sdk/facade/HexloSDKControl.h"

namespace {
constexpr const char* kActionGroup = "ActionUI";
constexpr const char* kGuideAction = "interactive1";
}  // namespace

ActionItem::ActionItem(engine::Node* view, std::string str, ActionItemType itemType)
    : transform(view), actionName(std::move(str)), type(itemType) {
    if (!view) return;
    ad = engine::Ref<engine::Node>(view->Find("ad"));
    hand = engine::Ref<engine::Node>(view->Find("hand"));
    check = engine::Ref<engine::Node>(view->Find("check"));
    spr = engine::Ref<engine::Image>(ImageAt(view, "spr"));
    OnCellClick(view, alive_, [this] { OnClickCallBack(); });
    if (engine::Node* badge = ad.get()) badge->SetActive(false);
    SetGroupSprite(spr.get(), kActionGroup, actionName);
    InitGuide();
}

ActionItem::~ActionItem() = default;

void ActionItem::InitGuide() {
    if (actionName == kGuideAction) OpenGuide(GuideType::ClickActionBtn, GuideType::ClickAction1, true, false);
}

// Switches the hand only while oldType has been shown and ClickAction1 has not. The switch comes
// before the save because ActionCallBack hides the hand and saves in one call: a ClickAction1
// already marked as shown would fail the condition and leave the hand as it was.
void ActionItem::OpenGuide(GuideType oldType, GuideType Type, bool isShow, bool isSave) {
    auto& guide = GuideData::GetInstance();
    if (Type == GuideType::ClickAction1 && !guide.GetShowGuide(GuideType::ClickAction1) && guide.GetShowGuide(oldType))
        if (engine::Node* h = hand.get()) h->SetActive(isShow);
    if (isSave) guide.SaveGuideType(Type);
}

void ActionItem::OnClickCallBack() {
    engine::Node* badge = ad.get();
    if (!badge || !badge->activeSelf()) {
        ActionCallBack();
        return;
    }
    // The name is copied because the callback uses it before it knows whether this cell still
    // exists; uses of members have to stay below the expired check.
    std::weak_ptr<bool> alive = alive_;
    const std::string name = actionName;
    HexloSDKControl::Instance().ShowRewardAd([this, alive, name] {
        // The watched video's unlock is kept even when the screen is gone.
        MainData::GetInstance().SaveMainUnlockAction(name);
        if (alive.expired()) return;
        if (engine::Node* b = ad.get()) b->SetActive(false);
        ActionCallBack();
    }, AdType::dj_mfzs);
}

void ActionItem::ActionCallBack() {
    if (type == ActionItemType::Photo) {
        TZ::EventCenter::Broadcast(::EventType::UpdateCutUI, actionName);
        TZ::EventCenter::Broadcast(::EventType::ChangeSpineAction, actionName);
        return;
    }
    auto& main = MainData::GetInstance();
    MusicManager::Instance().PlaySound(actionName);
    if (SpineItem* role = main.MainRole.get()) SpineManager::GetInstance().PlayAnimationWithIdle(*role, actionName);
    main.MainActionName = actionName;
    if (actionName != kGuideAction) return;
    OpenGuide(GuideType::ClickActionBtn, GuideType::ClickAction1, false, true);
    if (!GuideData::GetInstance().GetShowGuide(GuideType::ClickMainBody))
        TZ::EventCenter::Broadcast(::EventType::ContinueGuide, GuideType::ClickMainBody);
}

// A Main cell clears its mark whatever the name is. Among Photo cells, "pose2" marks the cell of
// that name and clears the others.
void ActionItem::OnSelect(const std::string& str) {
    engine::Node* mark = check.get();
    if (!mark) return;
    mark->SetActive(type == ActionItemType::Photo && str == actionName);
}
