#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// How a contest opponent is dressed: "Table/random_character".
struct NPCRandomJsonObject : TZ::JsonBase {
    int randomTypeID = 0;
    std::string randomType;
    std::string randomMustWear;
    int coinDressup = 0;
};
TZ_TABLE_ROW(NPCRandomJsonObject, randomTypeID, randomType, randomMustWear, coinDressup)
