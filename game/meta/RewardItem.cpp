/*
 * Puts a dress's thumbnail on the "spr" child of a cell. The constructor does all the work, so the
 * object need not outlive it; Thumbnail also serves callers that have an image of their own to
 * fill.
 */
#include "game/meta/RewardItem.h"

#include <string>

#include "framework/save/EaseUse.h"
#include "game/dress/DressData.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Image.h"

RewardItem::RewardItem(engine::Node* transform, int dressID) : transform_(transform) {
    engine::Node* spr = transform ? transform->Find("spr") : nullptr;
    auto* image = spr ? spr->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(Thumbnail(dressID));
}

engine::SpritePtr RewardItem::Thumbnail(int dressID) {
    auto& dress = DressData::GetInstance();
    // A missing id stands for the first row (table fallback).
    const DressUpJsonObject* row = dress.GetDressForID(dressID);
    // category is null whenever row is, so the single check below covers both.
    const FilePathJsonObject* category = row ? dress.GetFilePathType(static_cast<int>(row->BigEquipTypeID)) : nullptr;
    if (!category) return nullptr;
    // Uses row->ID rather than dressID, since the row can be the fallback for an unknown id.
    return EaseUse::LoadSprite<engine::Sprite>(category->path, std::to_string(row->ID));
}
