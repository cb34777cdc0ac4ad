#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// An opponent name of "Table/random_name".
struct NPCRandomNameJsonObject : TZ::JsonBase {
    std::string randomName;
};
TZ_TABLE_ROW(NPCRandomNameJsonObject, randomName)
