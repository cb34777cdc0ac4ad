#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// A daily-shop offer of "Table/deploy_shop".
struct ShopJsonObject : TZ::JsonBase {
    std::string dressupID;
};
TZ_TABLE_ROW(ShopJsonObject, dressupID)
