/*
 * Builds a category tab from a prefab node and answers its clicks. Create registers the tab in
 * DressData, binds its pictures and lets InitIcon settle the lock and the new-items mark. A click
 * on an unlocked tab writes the chosen category to DressData and then broadcasts the refreshes
 * that MiddleFunction and other listeners act on; a locked tab pops up a short-lived bubble
 * instead.
 */
#include "game/dress/screen/TypeItem.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/screen/DressViewTools.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"

using DressViewTools::At;
using DressViewTools::SetGroupSprite;
using DressViewTools::Show;

namespace {


// Zero levels gives the node itself; null comes back when the tree ends before the climb does.
engine::Node* Ancestor(engine::Node* node, int levels) {
    for (int i = 0; i < levels && node; ++i) node = node->parent();
    return node;
}

bool IsNewCategory(BigEquipType big) {
    const auto& list = DressData::GetInstance().DressTypeNewList;
    return std::find(list.begin(), list.end(), big) != list.end();
}

}  // namespace

std::shared_ptr<TypeItem> TypeItem::Create(engine::Node* node, int index, int LockType) {
    auto tab = std::make_shared<TypeItem>();
    // Assignment replaces an earlier tab registered under the same index.
    DressData::GetInstance().DressTypeDic[static_cast<BigEquipType>(index)] = tab;
    tab->transform = node;
    tab->bigEquipType = static_cast<BigEquipType>(index);
    tab->spr = At<engine::Image>(node, "spr");
    tab->normal = At<engine::Image>(node, "bg");
    tab->check = At<engine::Image>(node, "Checkmark");
    tab->newspr = At<engine::Image>(node, "new");
    tab->line = At<engine::Image>(node, "line");
    tab->lockImg = At<engine::Image>(node, "lockImg");
    tab->tip = node->Find("tip");
    if (engine::Node* tipNode = tab->tip.get()) {
        tab->baseGroup = tipNode->parent();
        // The first of the four steps reaches the tab itself, so this is the node three levels
        // above the tab.
        tab->parentGroup = Ancestor(tipNode, 4);
    }
    // The button's listener holds a weak pointer, so it does not keep the tab alive, and a click
    // after the tab is freed does nothing.
    std::weak_ptr<TypeItem> self = tab;
    if (auto* button = node->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (auto t = self.lock()) t->OnClickItem();
        });
    // Must precede InitIcon, which compares the finished contests with it.
    tab->UnlockTimes = LockType;
    tab->InitIcon();
    return tab;
}

// The lock picture's own active flag is the lock state, so a tab without that picture counts as
// unlocked. InitIcon sets the flag during Create, and finishing more contests does not change it
// on an existing tab.
bool TypeItem::IsLocked() const { return lockImg && lockImg->node()->activeSelf(); }

void TypeItem::InitIcon() {
    const bool normalMode = DressData::GetInstance().DressFuncType == OpenDressType::Dress;
    Show(newspr.get(), normalMode && IsNewCategory(bigEquipType));
    // With UnlockTimes 3, two finished contests leave the tab locked and the third opens it. In
    // contest mode the lock stays hidden, so no tab is locked there.
    Show(lockImg.get(), normalMode && GameData::GetInstance().ComPKNum() < UnlockTimes);
    SetGroupSprite(line.get(), AssetPath::dresstype, "dressup_line");
    SetGroupSprite(normal.get(), AssetPath::dresstype, "dressup_frm_3nml");
    SetGroupSprite(check.get(), AssetPath::dresstype, "dressup_frm_3sel");
    // The icon's sprite is named after the category's number.
    SetGroupSprite(spr.get(), AssetPath::dresstype, std::to_string(static_cast<int>(bigEquipType)));
    SetGroupSprite(newspr.get(), AssetPath::dresstype, "pk_tag_2");
    SetGroupSprite(lockImg.get(), AssetPath::dresstype, "mask_lock", true);
    if (engine::Node* tipNode = tip.get())
        if (auto* image = tipNode->GetComponent<engine::Image>()) SetGroupSprite(image, AssetPath::dresstype, "dialog_box");
}

void TypeItem::OnSelect() {
    // Compares with the shared open category, so currentOpenGroup must be updated before this is
    // called.
    Show(check.get(), DressData::GetInstance().currentOpenGroup == bigEquipType);
    UpdateNewType();
}

void TypeItem::UpdateNewType() {
    const bool normalMode = DressData::GetInstance().DressFuncType == OpenDressType::Dress;
    Show(newspr.get(), normalMode && IsNewCategory(bigEquipType));
}

void TypeItem::OnClickItem() {
    // A click on the category already open would just repeat the broadcasts.
    if (DressData::GetInstance().currentOpenGroup == bigEquipType) return;
    if (IsLocked()) ShowTip();
    else ClickCallBack();
}

void TypeItem::ClickCallBack() {
    auto& dress = DressData::GetInstance();
    // Both fields are written before the broadcasts, because MiddleFunction reads them to place
    // its colour toggle; clearing isOpenColor switches that toggle off.
    dress.currentOpenGroup = bigEquipType;
    dress.isOpenColor = false;
    if (dress.DressFuncType == OpenDressType::Dress && newspr && newspr->node()->activeSelf()) {
        // Taken off the shared list as well as hidden, or UpdateNewType would bring the mark back.
        std::erase(dress.DressTypeNewList, bigEquipType);
        Show(newspr.get(), false);
    }
    TZ::EventCenter::Broadcast(EventType::UpdateDressMiddleFunctionUI);
    TZ::EventCenter::Broadcast(EventType::UpdateDressPanelUI, true, true);
    TZ::EventCenter::Broadcast(EventType::UpdateDressRoleScale);
    TZ::EventCenter::Broadcast(EventType::UpdateDressGroup, bigEquipType);
}

void TypeItem::ShowTip() {
    engine::LogInfo("大类型未解锁");
    engine::Node* bubble = tip.get();
    // An active bubble is still playing, so further clicks are ignored until the completion below
    // hides it.
    if (!bubble || bubble->activeSelf()) return;
    bubble->SetActive(true);
    // Set while the bubble is still under its own tab, since an anchored position is relative to
    // the parent.
    bubble->SetAnchoredPosition({-132, 151});
    engine::Node* above = parentGroup.get();
    if (above && bubble->parent() && bubble->parent()->name() != above->name()) bubble->SetParent(above);
    if (engine::Node* text = bubble->Find("text"))
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText(DressViewTools::LangText(13008));
    bubble->SetLocalScale({0, 0, 1});
    tween::DOScale(bubble, 1.f, 1.f)->SetEase(tween::Ease::OutBounce);
    engine::Ref<engine::Node> home = baseGroup;
    engine::Ref<engine::Node> self(bubble);
    // The bubble grows for 1 s, and after 1.5 s this zero-length tween snaps it back to nothing,
    // leaving about half a second at full size. Completion returns it to its own tab and
    // deactivates it, which lets ShowTip run again. Refs are captured because the nodes may be
    // gone by then.
    tween::DOScale(bubble, 0.f, 0.f)->SetDelay(1.5f)->OnComplete([self, home] {
        engine::Node* b = self.get();
        if (!b) return;
        if (engine::Node* h = home.get()) b->SetParent(h);
        b->SetActive(false);
    });
}
