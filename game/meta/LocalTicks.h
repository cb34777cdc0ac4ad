#pragma once
#include <cstdint>

#include "platform/engine/Clock.h"

// Saved times are local date-times as 100-ns ticks since 0001-01-01, the
// form the game's records have always used.
namespace LocalTicks {

constexpr int64_t kPerSecond = 10000000;
// 0001-01-01 to 1970-01-01 in ticks.
constexpr int64_t kUnixEpoch = 621355968000000000LL;

// Now, in local time, on the runtime's clock.
int64_t Now();
// The calendar date and time the ticks stand for.
engine::DateTime ToDate(int64_t ticks);
// Whole local days since 1970-01-01 (negative before).
int64_t DayNumber(int64_t ticks);

}  // namespace LocalTicks
