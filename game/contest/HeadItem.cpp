/*
 * Runs one cell of the head choice. The constructor finds the cell's parts, dresses them and sets
 * the toggle's first state; later changes come in through ChooseHeadCallBack, which writes the
 * choice to MainData and tells the open panels by event.
 */
#include "game/contest/HeadItem.h"

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "game/contest/HeadImage.h"
#include "game/contest/MainData.h"
#include "game/dress/AssetPath.h"
#include "sdk/facade/HexloSDKControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"

namespace {

// Heads kept back while the publisher's switch "shms" is off.
bool HiddenWithoutShms(int index) { return index == 7 || (index >= 18 && index <= 22); }
// Only the exact text "0" counts as off; with any other value, an empty one included, all heads
// stay visible.
bool ShmsOff() { return HexloSDKControl::Instance().Shms == "0"; }

void SetGroupSprite(engine::Image* image, const char* name) {
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (!image || !loader) return;
    if (auto sprite = loader->GetGroupAssetsFromAB<engine::Sprite>(AssetPath::HeadImg, name)) image->SetSprite(sprite);
}

}  // namespace

HeadItem::HeadItem(engine::Node* node, engine::ToggleGroup* toggleGroup, int headIndex) : transform(node), index(headIndex) {
    if (!node) return;
    if (engine::Node* n = node->Find("check")) check = n->GetComponent<engine::Image>();
    if (engine::Node* n = node->Find("spr")) spr = n->GetComponent<engine::Image>();
    engine::Toggle* t = node->GetComponent<engine::Toggle>();
    toggle_ = t;
    HeadImage::Show(spr.get(), index);
    SetGroupSprite(node->GetComponent<engine::Image>(), "pop_frm_head");
    SetGroupSprite(check.get(), "pop_tag_2");
    if (!t) return;
    t->SetGroup(toggleGroup);
    // The current head starts on without counting as a new choice.
    t->SetIsOnWithoutNotify(index == MainData::GetInstance().Orvik_MainData.headID);
    // The listener captures this object, so the item has to outlive the toggle's last change.
    t->onValueChanged.AddListener([this](bool isOn) { ChooseHeadCallBack(isOn); });
    // The cell is still built and only hidden, so the numbers of the other heads do not shift.
    if (ShmsOff() && HiddenWithoutShms(index)) node->SetActive(false);
}

void HeadItem::ChooseHeadCallBack(bool isOn) {
    // A toggle that goes off reports too; only the one switched on is a choice.
    if (!isOn) return;
    MainData& data = MainData::GetInstance();
    if (data.Orvik_MainData.headID == index) return;
    // The new number is stored before the broadcast because the listeners read headID from
    // MainData, not from the event.
    data.Orvik_MainData.headID = index;
    data.SaveOrvikMainData();
    TZ::EventCenter::Broadcast(EventType::UpdateHeadImage);
}
