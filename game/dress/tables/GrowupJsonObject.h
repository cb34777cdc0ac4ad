#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// One step of the growth road: "Table/grow_up_new".
struct GrowupJsonObject : TZ::JsonBase {
    int totalLikes = 0;
    int coinReward = 0;
    std::string suitReward;
    std::string hairColor;
    std::string skinColor;
};
TZ_TABLE_ROW(GrowupJsonObject, totalLikes, coinReward, suitReward, hairColor, skinColor)
