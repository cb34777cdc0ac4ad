#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// One colour row of "Table/total_color": hex texts without "#".
struct ColorJsonObject : TZ::JsonBase {
    std::string SkinColor;
    std::string HairColor;
};
TZ_TABLE_ROW(ColorJsonObject, SkinColor, HairColor)
