/*
 * Describes one wardrobe item; SpineItem::BackHairPath reads its category to decide whether a back
 * part goes with it.
 */
#pragma once
#include <string>

#include "framework/tables/JsonBase.h"
#include "game/dress/tables/BigEquipType.h"
#include "game/dress/tables/DressModel.h"

// One wardrobe item of "Table/deploy_dressup", keyed by its dress id.
struct DressUpJsonObject : TZ::JsonBase {
    // Starts as Anim, so a default row is not taken for hair.
    BigEquipType BigEquipTypeID = BigEquipType::Anim;
    std::string bigEquipTypeName;
    int SmallEquipType = 0;
    int unlockType = 0;
    DressModel dressModel = DressModel::Delete;
    bool isColor = false;
    bool isNew = false;
    bool isActive = false;
    bool isIp = false;
};
TZ_TABLE_ROW(DressUpJsonObject, BigEquipTypeID, bigEquipTypeName, SmallEquipType, unlockType, dressModel, isColor, isNew, isActive, isIp)
