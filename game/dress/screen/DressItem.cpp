/*
 * Binds a pooled grid cell to a wardrobe row or a skin colour, draws its marks and carries out its
 * touches. InitItem runs for each binding, InitDefaultSpr once per cell. A click on a wardrobe
 * item changes the outfit in DressBodyData and the figure in SpineManager in step, then asks for a
 * refresh; OnSelect works out isClick afresh from what is worn. A locked item goes through
 * VideoCallBack, which either unlocks it by a reward video or tries it on the figure only.
 */
#include "game/dress/screen/DressItem.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "game/dress/AssetPath.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/WorksData.h"
#include "game/dress/screen/DressNeighbours.h"
#include "game/dress/screen/DressViewTools.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

using DressViewTools::At;
using DressViewTools::SetGroupSprite;
using DressViewTools::Show;

namespace {


bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Categories that can only be changed, never emptied.
bool NeverEmptied(BigEquipType big) {
    return big == BigEquipType::Dress || big == BigEquipType::shirt || big == BigEquipType::skirt || big == BigEquipType::Pants;
}

// The effect the screen plays for a change in `big`: 2 head, 3 top, 1 body.
int EffectFor(BigEquipType big) {
    switch (big) {
        case BigEquipType::Face:
        case BigEquipType::Hair:
        case BigEquipType::Headacc:
        case BigEquipType::Glasses:
        case BigEquipType::Mouth:
        case BigEquipType::Jewels: return 2;
        case BigEquipType::shirt: return 3;
        default: return 1;
    }
}

SpineItem* Role() { return SpineManager::GetInstance().DressRole.get(); }

}  // namespace

void DressItem::Bind(engine::Node* node) {
    transform = node;
    spr = At<engine::Image>(node, "Background/spr");
    bg = At<engine::Image>(node, "Background");
    check = At<engine::Image>(node, "Background/Checkmark");
    adBan = At<engine::Image>(node, "Background/adBan");
    gold = At<engine::Image>(node, "Background/adBan/Image");
    video = At<engine::Image>(node, "Background/video");
    newspr = At<engine::Image>(node, "Background/new");
    star = At<engine::Image>(node, "Background/star");
    clickBtn = At<engine::Button>(node, "Background/clickBtn");
    adBtn = At<engine::Button>(node, "Background/adBtn");
}

// At most one of data and colorData is set afterwards: InitBodyData clears the row, and the other
// branch clears the colour.
void DressItem::InitItem(engine::Node* node, int id, int idx, const ColorJsonObject* color) {
    Bind(node);
    dressid = id;
    index = idx;
    // One stable path per grid position.
    if (node) node->SetName("DressItem" + std::to_string(idx));
    isClick = false;
    if (color) {
        colorData = *color;
        InitBodyData();
    } else {
        // Cleared before InitData, because Group() answers the dresstype group as long as a colour
        // is set.
        colorData.reset();
        InitData();
    }
    InitADType();
    InitShowAni();
}

// Kept apart from InitItem, which runs on every rebinding: a second listener would make one touch
// flip isClick twice. The cell must already be owned by a shared_ptr, or weak_from_this gives an
// empty pointer and touches do nothing.
void DressItem::InitDefaultSpr() {
    std::weak_ptr<DressItem> self = weak_from_this();
    if (auto* b = clickBtn.get()) b->onClick.AddListener([self] {
            if (auto cell = self.lock()) cell->ClickCallBack();
        });
    if (auto* b = adBtn.get()) b->onClick.AddListener([self] {
            if (auto cell = self.lock()) cell->VideoCallBack();
        });
}

std::string DressItem::Group() const {
    if (colorData || !data) return AssetPath::dresstype;
    const auto* path = DressData::GetInstance().GetFilePathType(static_cast<int>(data->BigEquipTypeID));
    return path ? path->path : std::string(AssetPath::dresstype);
}

bool DressItem::IsDeleteRow() const { return data && data->dressModel == DressModel::Delete; }
BigEquipType DressItem::Category() const { return data ? data->BigEquipTypeID : BigEquipType::Body; }

bool DressItem::IsLockedForPlayer() const {
    return data && !colorData && data->unlockType == 1 && !DressData::GetInstance().GetDressForUnlock(dressid);
}

void DressItem::InitData() {
    auto& dress = DressData::GetInstance();
    const auto* row = dress.GetDressForID(dressid);
    if (row) data = *row;
    else data.reset();
    // A row that is switched off still shows once the player has unlocked it; an unknown id hides
    // the cell and ends the setup here.
    isActive = data && (data->isActive || dress.GetDressForUnlock(dressid));
    Show(transform.get(), isActive);
    if (!data) return;

    const std::string group = Group();
    SetGroupSprite(bg.get(), group, "dressup_frm_4", true);
    SetGroupSprite(check.get(), group, "dressup_frm_1_sel", true);
    SetGroupSprite(adBan.get(), group, "pk_tag_1");
    SetGroupSprite(gold.get(), group, "hp_icon_2");
    SetGroupSprite(video.get(), group, "icon_3");
    SetGroupSprite(newspr.get(), group, "pk_tag_2");
    SetGroupSprite(star.get(), group, "scene_ic_star");
    SetGroupSprite(spr.get(), group, IsDeleteRow() ? "dressup_frm_5" : std::to_string(dressid), true);

    // A starting mark only: the first cell is checked until OnSelect compares with the worn
    // outfit.
    Show(check.get(), index == 0 && !IsDeleteRow());
    Show(star.get(), Contains(dress.BonusDressForScene(), dressid));
    // Runs after the Show above, so the take-off cell of such a category stays hidden even when
    // its row is active.
    if (IsDeleteRow() && NeverEmptied(data->BigEquipTypeID)) Show(transform.get(), false);
}

void DressItem::InitBodyData() {
    data.reset();
    isActive = !colorData->SkinColor.empty();
    Show(transform.get(), isActive);
    if (auto* image = spr.get()) {
        // With no sprite, the image is a 140 by 140 area tinted with the skin colour.
        image->SetSprite(nullptr);
        image->node()->SetSizeDelta({140, 140});
        image->color = DressViewTools::HexColor(colorData->SkinColor);
    }
    SetGroupSprite(bg.get(), AssetPath::dresstype, "dressup_frm_4", true);
    SetGroupSprite(check.get(), AssetPath::dresstype, "dressup_frm_1_sel", true);
    Show(newspr.get(), false);
    Show(star.get(), false);
    const SpineItem* role = Role();
    Show(check.get(), role && DressViewTools::SameColor(colorData->SkinColor, role->BodyColorID()));
}

void DressItem::InitADType() {
    // Hidden first, since a pooled cell may still show the marks of its last row.
    Show(adBan.get(), false);
    Show(adBtn.get() ? adBtn->node() : nullptr, false);
    Show(video.get(), false);
    if (!data || colorData) return;
    auto& dress = DressData::GetInstance();
    if (data->unlockType == 1) {
        Show(dress.DressFuncType == OpenDressType::PK ? adBan.get() : video.get(), true);
        Show(adBtn.get() ? adBtn->node() : nullptr, true);
    }
    // An unlocked item loses the lock marks again and leaves before the new mark is touched.
    if (dress.GetDressForUnlock(dressid)) {
        Show(adBan.get(), false);
        Show(adBtn.get() ? adBtn->node() : nullptr, false);
        Show(video.get(), false);
        return;
    }
    Show(newspr.get(), Contains(dress.DressNewList, dressid));
}

void DressItem::InitShowAni() {
    engine::Node* node = transform.get();
    if (!node) return;
    node->SetLocalScale({0, 0, 1});
    // Each cell starts as the one before it ends: index 5 waits 0.1 seconds, then grows for 0.02.
    tween::DOScale(node, engine::Vec3{1, 1, 1}, 0.02f)->SetDelay(index * 0.02f);
}

void DressItem::OnSelect() {
    Show(check.get(), false);
    isClick = false;
    auto& dress = DressData::GetInstance();
    // Skin colours are not looked up in the outfit data; these cells compare with the role's body
    // colour instead.
    if (dress.currentOpenGroup == BigEquipType::Body) {
        const SpineItem* role = Role();
        if (colorData && role && DressViewTools::SameColor(colorData->SkinColor, role->BodyColorID())) {
            Show(check.get(), true);
            isClick = true;
        }
        return;
    }
    if (!data) return;
    const auto& model = DressBodyData::GetInstance().DressBodyDataDic;
    std::map<int, int> worn;
    if (model) {
        auto it = model->find(data->BigEquipTypeID);
        if (it != model->end()) worn = it->second;
    }
    // The take-off cell is selected when its category is empty. If slot 1 holds item 205, worn is
    // not empty, so the take-off cell fails the id comparison and stays unselected, while the cell
    // of item 205 is checked.
    if (!worn.empty() || !IsDeleteRow()) {
        for (const auto& [slot, id] : worn)
            if (id == dressid) {
                Show(check.get(), true);
                isClick = true;
            }
    } else {
        isClick = true;
    }
    if (IsDeleteRow()) {
        SetGroupSprite(spr.get(), Group(), isClick ? "dressup_frm_5_sel" : "dressup_frm_5", true);
        if (auto* image = spr.get()) image->node()->SetLocalPosition(isClick ? engine::Vec3{5, 5, 0} : engine::Vec3{0, 0, 0});
    }
    if (dress.DressFuncType == OpenDressType::Dress) Show(newspr.get(), Contains(dress.DressNewList, dressid));
    InitADType();
    SetGroupSprite(bg.get(), Group(), "dressup_frm_4", true);
    if (data->isIp && DressNeighbours::Shms() == "0") Show(transform.get(), false);
}

void DressItem::OnSelect(int) {
    Show(check.get(), false);
    isClick = false;
}

void DressItem::Clean() {
    if (engine::Node* node = transform.get()) {
        node->SetLocalScale({0, 0, 1});
        // Stops a pop-in tween that is still waiting; otherwise it could scale the node while it
        // lies in the pool or is bound to another row.
        tween::DOKill(node);
    }
    if (auto* image = check.get()) image->node()->SetLocalPosition({0, 0, 0});
    if (auto* image = spr.get()) {
        image->node()->SetLocalPosition({0, 0, 0});
        // Undoes the tint of a skin-colour cell, which InitData would not reset for a wardrobe
        // item.
        image->color = engine::Color::White();
    }
    Show(newspr.get(), false);
    data.reset();
    colorData.reset();
}

void DressItem::ClickCallBack() {
    // A locked item is never worn for free: it takes its unlock path.
    if (IsLockedForPlayer()) {
        VideoCallBack();
        return;
    }
    auto& dress = DressData::GetInstance();
    auto& body = DressBodyData::GetInstance();
    // Remembers the state before the flip: only a cell that was not selected changes the outfit,
    // so a second touch takes nothing off.
    const bool wasClick = isClick;
    isClick = !isClick;
    if (!wasClick) {
        SpineItem* role = Role();
        if (dress.currentOpenGroup == BigEquipType::Body) {
            if (colorData && role) role->BodyColorID(colorData->SkinColor);
        } else if (data) {
            // Asked before the loop takes anything off; a result other than 0 names a category
            // whose default clothing is put back afterwards.
            const int bigID = body.GetDefaultClothBigID();
            // Whatever holds the same category and slot goes first, from both the data and the
            // figure. For the take-off cell this is the main job, as it wears nothing of its own.
            for (int id : body.GetDressBodyItem(static_cast<int>(data->BigEquipTypeID), data->SmallEquipType)) {
                body.DelDressBodyData(id);
                if (role) role->TakeOff(std::to_string(id));
            }
            if (!IsDeleteRow()) {
                body.WearDressBodyData(dressid);
                if (role) role->WearOn(std::to_string(dressid));
            }
            if (bigID != 0) RestoreDefaultDress(bigID);
            if (newspr && newspr->node()->activeSelf()) {
                std::erase(dress.DressNewList, dressid);
                Show(newspr.get(), false);
            }
        }
        if (!colorData) TZ::EventCenter::Broadcast(EventType::CheckRecommendDress, dressid);
        // The open group decides the effect, as a colour cell has no row to take a category from;
        // Hair gives 2, Body gives 1.
        TZ::EventCenter::Broadcast(EventType::ChangeDressItem, EffectFor(dress.currentOpenGroup));
    }
    dress.isSave = false;
    dress.UpdateDressItemSelect();
    body.CheckDressBodyData();
}

void DressItem::VideoCallBack() {
    if (!data) return;
    auto& dress = DressData::GetInstance();
    // Copied because the cell may be bound to another row before the reward arrives.
    const int id = dressid;
    if (dress.DressFuncType == OpenDressType::Dress) {
        std::weak_ptr<DressItem> self = weak_from_this();
        DressNeighbours::ShowRewardAd([self, id] {
            // The unlock is the player's whatever became of the screen.
            DressNeighbours::OpenDressReward(id);
            // Saved before the click below: ClickCallBack asks GetDressForUnlock and would come
            // back here while the item still counts as locked.
            DressData::GetInstance().SaveUnlockDressItem(id);
            auto cell = self.lock();
            // Worn at once only if this cell still exists and still shows the same item.
            if (cell && cell->transform && cell->dressid == id) cell->ClickCallBack();
        });
        return;
    }
    isClick = !isClick;
    TZ::EventCenter::Broadcast(EventType::OpenDressItemVideoPanel, id);
    auto& body = DressBodyData::GetInstance();
    SpineItem* role = Role();
    // A try-on swaps pieces on the figure only: the worn ids stay in DressBodyData, which just
    // notes the tried one in TryitonDressid.
    for (int worn : body.GetDressBodyItem(static_cast<int>(data->BigEquipTypeID), data->SmallEquipType))
        if (role) role->TakeOff(std::to_string(worn));
    body.TryitonDressid = id;
    if (role) role->WearOn(std::to_string(id));
    dress.UpdateDressItemSelect(id);
}

void DressItem::RestoreDefaultDress(int bigID) {
    const auto* path = DressData::GetInstance().GetFilePathType(bigID);
    if (!path) return;
    SpineItem* role = Role();
    for (int id : IdList::ParseInts(path->defaultClothing)) {
        DressBodyData::GetInstance().WearDressBodyData(id);
        if (role) role->WearOn(std::to_string(id));
    }
}

void DressItem::RestoreDefaultDress() {
    if (!data) return;
    auto& dress = DressData::GetInstance();
    const auto* row = dress.GetCharacterForID(WorksData::GetInstance().WorksID() + 1);
    if (!row) return;
    const std::vector<int> ids = IdList::ParseInts(row->initialDressup);
    const int big = static_cast<int>(data->BigEquipTypeID);
    // Position of the category in the initial outfit list: its numeric value less 2, so value 4
    // reads ids[2], except Mouth, which sits at 5. A position below 0 or beyond the list changes
    // nothing.
    const int at = data->BigEquipTypeID == BigEquipType::Mouth ? 5 : big - 2;
    if (at < 0 || at >= static_cast<int>(ids.size())) return;
    DressBodyData::GetInstance().WearDressBodyData(ids[at]);
    if (SpineItem* role = Role()) role->WearOn(std::to_string(ids[at]));
}
