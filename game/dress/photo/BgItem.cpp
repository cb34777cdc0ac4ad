/*
 * Shows one background choice and, when tapped, broadcasts its index without storing it, unlike
 * DressBgItem; a cell that DressBgItem::IsBgUnlocked reports as locked ignores the tap.
 */
#include "game/dress/photo/BgItem.h"

#include "framework/events/EventCenter.h"
#include "game/dress/photo/DressBgItem.h"
#include "game/dress/photo/PhotoCells.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"

namespace {
constexpr const char* kGroup = "CutUI";
}  // namespace

BgItem::BgItem(engine::Node* view, int id) : transform(view), index(id) {
    if (!view) return;
    check = engine::Ref<engine::Image>(ImageAt(view, "check"));
    spr = engine::Ref<engine::Image>(ImageAt(view, "spr"));
    Video = engine::Ref<engine::Node>(view->Find("Video"));
    OnCellClick(view, alive_, [this] { OnClickCallBack(); });
    SetGroupSprite(check.get(), kGroup, "camera_frm_2_sel1");
    // Index 3 takes the picture scene_3, while index 0 has a picture of its own.
    SetGroupSprite(spr.get(), kGroup, index == 0 ? std::string("dressup_frm_5") : "scene_" + std::to_string(index));
    if (index == 0)
        if (engine::Image* mark = check.get()) mark->node()->SetActive(true);
    if (engine::Node* badge = Video.get()) badge->SetActive(!DressBgItem::IsBgUnlocked(index));
}

void BgItem::OnClickCallBack() {
    if (!DressBgItem::IsBgUnlocked(index)) return;
    // The index goes out first, since CutPanel keeps it in photoBg_ and its UpdateCutUI handling
    // reads that to place the mark.
    TZ::EventCenter::Broadcast(::EventType::ChangeMainBg, index);
    TZ::EventCenter::Broadcast(::EventType::UpdateCutUI, std::string());
}

void BgItem::OnSelect(int id) {
    if (engine::Image* mark = check.get()) mark->node()->SetActive(id == index);
}
