#pragma once
#include "framework/utils/SingleTon.h"
#include "game/dress/records/DailyData.h"

// Keeps today's daily record.
class DailyDataManager : public SingleTon<DailyDataManager> {
public:
    // The current record.
    ::DailyData DailyData;

    // Reads the record and replaces it with a fresh one (saved at once) when
    // it belongs to another day.
    void Init();
    // Callers save after changing the record.
    void Save();
};
