/*
 * Stores the local time as decimal tick text under a settings key and later measures how much time
 * has passed since then. Writing and reading use the same tick conversion, so the difference is a
 * plain count of 100-ns units. A missing key falls back to the current time and so does text that
 * does not start with a number, which gives zero elapsed time.
 */
#include "framework/utils/TIO_TimeManager.h"

#include <cstdlib>

#include "framework/utils/WallClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace TZ {
namespace {

// Local time as 100-ns ticks since 0001-01-01, the stored form.
constexpr long long kUnixEpochTicks = 621355968000000000LL;

long long LocalTicksNow() {
    const engine::Clock& clock = WallClock();
    return (clock.NowUnixMs() + clock.LocalOffsetSeconds() * 1000LL) * 10000LL + kUnixEpochTicks;
}

}  // namespace

void TIO_TimeManager::SetOfflineTime(const std::string& CounterType) {
    engine::SettingsStore::Get().SetString(CounterType, std::to_string(LocalTicksNow()));
}

double TIO_TimeManager::GetOfflineTimeToDouble(TimeType type, const std::string& CounterType) {
    long long now = LocalTicksNow();
    std::string text = engine::SettingsStore::Get().GetString(CounterType, std::to_string(now));
    char* end = nullptr;
    long long stored = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) stored = now;
    engine::LogInfo(CounterType + " " + std::to_string(stored));
    // 1e7 ticks make one second: a difference of 36,000,000,000 ticks is 3600 s, so Hour returns
    // 1.0. The result is negative when the local clock now stands before the stored time.
    double seconds = static_cast<double>(now - stored) / 1e7;
    switch (type) {
        case TimeType::Hour: return seconds / 3600.0;
        case TimeType::Minute: return seconds / 60.0;
        case TimeType::Second: break;
    }
    return seconds;
}

int TIO_TimeManager::GetOfflineTimeToInt(TimeType type, const std::string& CounterType) {
    return static_cast<int>(GetOfflineTimeToDouble(type, CounterType));
}

}  // namespace TZ
