#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

// The wheel's state, saved whole under "Orvik_LuckyWheelData".
struct LuckyWheelData {
    int Ticket = 0;
    int64_t AdTicks = 0;  // local time of the last video spin today (LocalTicks); 0 after the daily reset
    int AdTimes = 0;      // video spins taken today
    int GoldTimes = 0;    // gold prizes in a row
    int TotalTimes = 0;   // spins ever drawn
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LuckyWheelData, Ticket, AdTicks, AdTimes, GoldTimes, TotalTimes)

namespace LuckyWheelConst {
inline constexpr const char* LuckyWheelData = "Orvik_LuckyWheelData";
inline constexpr const char* LuckyWheelTable = "Table/LuckyWheel";
// The wait in seconds before video spin AdTimes + 1 of the day, counted from
// the previous one; the length is the daily limit.
inline constexpr int LuckyWheelAdInterval[] = {0, 0, 300, 600};
inline constexpr int kDailyVideoSpins = sizeof(LuckyWheelAdInterval) / sizeof(LuckyWheelAdInterval[0]);
}  // namespace LuckyWheelConst
