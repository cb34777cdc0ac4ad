#pragma once
#include <map>

#include "framework/utils/SingleTon.h"
#include "game/dress/records/ZafirelData.h"

// The saved characters; started with the game, filled by its own work.
class WorksData : public SingleTon<WorksData> {
public:
    int worksID = 1;
    std::map<int, ZafirelData> OrvikDataDic;  // saved records by slot

    void Init() {}
    // The current slot, saved under "WorksID" (default 1).
    int WorksID();
    void WorksID(int value);
};
