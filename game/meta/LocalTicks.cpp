/*
 * Converts between the runtime clock's Unix milliseconds and local-time ticks. The clock's offset
 * is added once, in Now, so ToDate passes 0.
 */
#include "game/meta/LocalTicks.h"

#include "platform/engine/Runtime.h"

namespace LocalTicks {
namespace {
constexpr int64_t kPerMs = 10000;
constexpr int64_t kMsPerDay = 86400000;
}  // namespace

int64_t Now() {
    const engine::Clock& clock = engine::Runtime::Current().clock();
    const int64_t localMs = clock.NowUnixMs() + int64_t{clock.LocalOffsetSeconds()} * 1000;
    return kUnixEpoch + localMs * kPerMs;
}

engine::DateTime ToDate(int64_t ticks) { return engine::Clock::FromUnixMs((ticks - kUnixEpoch) / kPerMs, 0); }

int64_t DayNumber(int64_t ticks) {
    const int64_t ms = (ticks - kUnixEpoch) / kPerMs;
    // Rounds down, not toward zero: -1 ms gives day -1, not day 0.
    return ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
}

}  // namespace LocalTicks
