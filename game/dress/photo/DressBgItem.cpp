/*
 * Offers one background for the photo and makes the tapped one the stored choice. An unlocked cell
 * applies itself at once through UpdateBg; a locked one first runs a rewarded video, whose
 * callback adds the id to the saved list. The static lock functions need no cell, and BgItem uses
 * IsBgUnlocked for its own badge and tap check.
 */
#include "game/dress/photo/DressBgItem.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/save/SettingsStore.h"
#include "game/contest/MainData.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/photo/PhotoCells.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"
#include "sdk/facade/HexloSDKControl.h"

namespace {
constexpr const char* kGroup = "DressCutUI";
constexpr const char* kUnlockKey = "UnlockBgId";
}  // namespace

DressBgItem::DressBgItem(engine::Node* view, int id) : transform(view), index(id) {
    if (!view) return;
    check = engine::Ref<engine::Image>(ImageAt(view, "check"));
    spr = engine::Ref<engine::Image>(ImageAt(view, "spr"));
    Video = engine::Ref<engine::Node>(view->Find("Video"));
    OnCellClick(view, alive_, [this] { OnClickCallBack(); });
    SetGroupSprite(check.get(), kGroup, "frame");
    if (index == 0) {
        if (engine::Image* mark = check.get()) mark->node()->SetActive(true);
        SetGroupSprite(spr.get(), kGroup, "icon_cancel");
    } else {
        SetGroupSprite(spr.get(), kGroup, "scenes" + std::to_string(index));
    }
    if (engine::Node* badge = Video.get()) badge->SetActive(!CheckUnlock());
}

std::vector<int> DressBgItem::UnlockedBgIds() {
    return IdList::ParseInts(TZ::SettingsStore::Instance().GetString(kUnlockKey), ',');
}

// Appends without looking for duplicates, so "4" becomes "4,7" after id 7. A repeated id changes
// nothing for IsBgUnlocked, which only looks for presence.
void DressBgItem::SaveUnlockedBg(int id) {
    auto& store = TZ::SettingsStore::Instance();
    const std::string now = store.GetString(kUnlockKey);
    store.SetString(kUnlockKey, now.empty() ? std::to_string(id) : now + "," + std::to_string(id));
}

// The saved list wins over the lock list: with 3 and 5 locked and "3" saved, 3 is unlocked and 5
// is not. An id in neither list, such as 2, is unlocked.
bool DressBgItem::IsBgUnlocked(int index) {
    const auto unlocked = UnlockedBgIds();
    if (std::find(unlocked.begin(), unlocked.end(), index) != unlocked.end()) return true;
    const auto& locked = DressData::GetInstance().BgLockID();
    return std::find(locked.begin(), locked.end(), index) == locked.end();
}

void DressBgItem::OnClickCallBack() {
    if (CheckUnlock()) {
        UpdateBg();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const int id = index;
    HexloSDKControl::Instance().ShowRewardAd([this, alive, id] {
        // The watched video's unlock is kept even when the screen is gone.
        SaveUnlockedBg(id);
        if (alive.expired()) return;
        UpdateBg();
        // CheckUnlock rereads the list extended above, so the badge goes off.
        if (engine::Node* badge = Video.get()) badge->SetActive(!CheckUnlock());
    }, AdType::dj_mfzs);
}

// bgID is set first because the UpdateCutUI handler reads it back to mark the chosen cell.
void DressBgItem::UpdateBg() {
    MainData::GetInstance().bgID(index);
    TZ::EventCenter::Broadcast(::EventType::ChangeMainBg, index);
    TZ::EventCenter::Broadcast(::EventType::UpdateCutUI, std::string());
}

void DressBgItem::OnSelect(int id) {
    if (engine::Image* mark = check.get()) mark->node()->SetActive(id == index);
}
