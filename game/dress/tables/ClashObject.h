#pragma once
#include <string>
#include <vector>

#include "framework/tables/JsonBase.h"

// A clash rule of "Table/clashEquip", keyed by stringID: the slot whose wear triggers it.
struct ClashObject : TZ::JsonBase {
    std::string equipped;             // a slot that must show an attachment, or "null"
    std::vector<std::string> unload;  // slots emptied when the rule acts
};
TZ_TABLE_ROW(ClashObject, equipped, unload)
