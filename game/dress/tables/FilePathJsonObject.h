#pragma once
#include <string>

#include "framework/tables/JsonBase.h"
#include "game/dress/tables/BigEquipType.h"

// One wardrobe category of "Table/filepath", keyed by its BigEquipType.
struct FilePathJsonObject : TZ::JsonBase {
    std::string path;
    BigEquipType typeID = BigEquipType::Anim;
    int lockTab = 0;
    int cameraZoom = 0;
    std::string isConflict;
    std::string defaultClothing;
};
TZ_TABLE_ROW(FilePathJsonObject, path, typeID, lockTab, cameraZoom, isConflict, defaultClothing)
