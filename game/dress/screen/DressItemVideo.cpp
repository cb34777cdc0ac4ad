/*
 * Runs the unlock pop-up: OpenCallBack prices an item and shows the panel, and the gold and video
 * buttons both end in Unlock, the former after taking the price, the latter once the advertisement
 * rewards. `dressID` carries the item from opening to the button press. The worn outfit and the
 * unlocks live in DressBodyData and DressData, so the pop-up holds no copy of them.
 */
#include "game/dress/screen/DressItemVideo.h"

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/ui/GardenTools.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/screen/DressNeighbours.h"
#include "game/dress/screen/DressViewTools.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

using DressViewTools::At;

namespace {


// Replaces the first "{0}" only: "Pay {0} gold" with "300" gives "Pay 300 gold". A pattern without
// the mark comes back unchanged.
std::string Format(std::string pattern, const std::string& value) {
    const auto at = pattern.find("{0}");
    if (at == std::string::npos) return pattern;
    return pattern.replace(at, 3, value);
}

}  // namespace

std::shared_ptr<DressItemVideo> DressItemVideo::Create(engine::Node* node) {
    auto pop = std::make_shared<DressItemVideo>();
    pop->transform = node;
    pop->videoBtn = At<engine::Button>(node, "Image/bg/videoBtn");
    pop->GoldBtn = At<engine::Button>(node, "Image/bg/GoldBtn");
    pop->closeVideoBtn = At<engine::Button>(node, "Image/bg/closeBtn");
    pop->buyText = At<engine::Text>(node, "Image/bg/Text");
    pop->videoText = At<engine::Text>(node, "Image/bg/videoBtn/Text");
    pop->GoldBtnText = At<engine::Text>(node, "Image/bg/GoldBtn/Text");
    if (auto* t = pop->videoText.get()) t->SetText(DressViewTools::LangText(10038));
    if (auto* t = pop->GoldBtnText.get()) t->SetText(DressViewTools::LangText(10039));
    // The buttons hold a weak pointer, so their listeners neither keep the pop-up alive nor call
    // into a destroyed one.
    std::weak_ptr<DressItemVideo> self = pop;
    auto wire = [self](engine::Button* button, void (DressItemVideo::*method)()) {
        if (button) button->onClick.AddListener([self, method] {
                if (auto p = self.lock()) ((*p).*method)();
            });
    };
    wire(pop->videoBtn.get(), &DressItemVideo::VideoCallBack);
    wire(pop->GoldBtn.get(), &DressItemVideo::GoldCallBack);
    wire(pop->closeVideoBtn.get(), &DressItemVideo::CloseCallBack);
    return pop;
}

int DressItemVideo::Cost(int id) {
    const auto* row = DressData::GetInstance().GetDressForID(id);
    return row ? DressNeighbours::CoinCost(static_cast<int>(row->BigEquipTypeID)) : 0;
}

void DressItemVideo::OpenCallBack(int id) {
    const int cost = Cost(id);
    if (auto* t = buyText.get()) t->SetText(Format(DressViewTools::LangText(10037), std::to_string(cost)));
    DressViewTools::Show(transform.get(), true);
    dressID = id;
    // With 250 gold and a cost of 300 the button is disabled and greyed. The same instance serves
    // each opening, so the affordable case must also set the null material and white text to undo
    // an earlier grey.
    const bool affordable = DressNeighbours::Gold() >= cost;
    engine::MaterialPtr material = affordable ? nullptr : GardenTools::Instance().GetUIGray();
    if (auto* b = GoldBtn.get()) {
        b->SetInteractable(affordable);
        if (auto* image = b->node()->GetComponent<engine::Image>()) image->SetMaterial(material);
        if (auto* image = At<engine::Image>(b->node(), "spr")) image->SetMaterial(material);
    }
    if (auto* t = GoldBtnText.get())
        t->color = affordable ? engine::Color::White() : engine::Color::FromBytes(200, 200, 200, 255);
}

void DressItemVideo::GoldCallBack() {
    // Gold may have changed since the pop-up opened.
    const int cost = Cost(dressID);
    // Cost gives 0 for an unknown item, so a zero cost is refused here instead of unlocking for
    // nothing.
    if (cost <= 0 || DressNeighbours::Gold() < cost) {
        engine::LogWarning("DressItemVideo: not enough gold for " + std::to_string(dressID));
        return;
    }
    DressNeighbours::AddGold(-cost);
    Unlock();
    TZ::EventCenter::Broadcast(EventType::UpdateDressTopFunctionUI, true);
}

void DressItemVideo::VideoCallBack() {
    std::weak_ptr<DressItemVideo> self = weak_from_this();
    // The id is copied because `dressID` may change, or the pop-up may be destroyed, before the
    // reward arrives; the callback puts it back before Unlock reads it.
    const int id = dressID;
    DressNeighbours::ShowRewardAd([self, id] {
        DressNeighbours::OpenDressReward(id);
        auto pop = self.lock();
        if (pop && pop->transform) {
            pop->dressID = id;
            pop->Unlock();
            return;
        }
        // The screen is gone: the unlock is still the player's.
        DressData::GetInstance().SaveUnlockDressItem(id);
        DressData::GetInstance().SavePKNewID(id);
    });
}

// DelDressData must run before WearDressBodyData: it removes what is worn in the item's big and
// small category, which afterwards would include the new item itself.
void DressItemVideo::Unlock() {
    auto& dress = DressData::GetInstance();
    dress.SaveUnlockDressItem(dressID);
    DelDressData(dressID);
    DressBodyData::GetInstance().WearDressBodyData(dressID);
    DressViewTools::Show(transform.get(), false);
    dress.UpdateDressItemSelect();
    dress.SavePKNewID(dressID);
}

void DressItemVideo::CloseCallBack() {
    DressViewTools::Show(transform.get(), false);
    DressBodyData::GetInstance().UpdateNowDressData();
}

void DressItemVideo::DelDressData(int id) {
    const auto* row = DressData::GetInstance().GetDressForID(id);
    if (!row) return;
    auto& body = DressBodyData::GetInstance();
    for (int worn : body.GetDressBodyItem(static_cast<int>(row->BigEquipTypeID), row->SmallEquipType))
        body.DelDressBodyData(worn);
}
