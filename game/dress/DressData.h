#pragma once
#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/dress/tables/DressUpJsonObject.h"

// The wardrobe. For now it holds what the character assembly reads: the
// wardrobe table, by dress id in file order.
class DressData : public SingleTon<DressData> {
public:
    TZ::TableMap<int, DressUpJsonObject> DressUpTableDic;

    // Marks the game data as up (play times are saved from now on) and
    // loads the wardrobe table.
    void Init();

    // A missing id logs and yields the first row. Nullable: null only when
    // the table is empty.
    const DressUpJsonObject* GetDressForID(int id) const;
};
