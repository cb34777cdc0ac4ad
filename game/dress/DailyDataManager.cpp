/*
 * Loads the daily record once at game start and swaps it for an empty one when its date is not
 * today's, whether earlier or later.
 */
#include "game/dress/DailyDataManager.h"

#include "framework/save/LocalDataManager.h"
#include "framework/utils/WallClock.h"
#include "game/dress/ConstClass.h"
#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(DailyDataManager, [] { DailyDataManager::GetInstance().Init(); });

namespace {

bool SameDate(const engine::DateTime& a, const engine::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

void DailyDataManager::Init() {
    DailyData = TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::DailyData, ::DailyData{});
    const engine::DateTime now = TZ::WallClock().LocalNow();
    if (SameDate(DailyData.Day, now)) return;
    DailyData = {};
    // Set after the clearing, which would wipe it. The time stays zero, as SameDate compares only
    // the date.
    DailyData.Day = {now.year, now.month, now.day, 0, 0, 0, 0, now.dayOfWeek};
    Save();
}

void DailyDataManager::Save() { TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::DailyData, DailyData); }
