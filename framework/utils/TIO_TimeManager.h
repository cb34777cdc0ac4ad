#pragma once
#include <string>

#include "framework/utils/SingleTon.h"

namespace TZ {

enum class TimeType { Hour = 0, Minute = 1, Second = 2 };

// Offline-time counters: a local time stored in the settings store by key,
// and the time passed since then.
class TIO_TimeManager : public SingleTon<TIO_TimeManager> {
public:
    void SetOfflineTime(const std::string& CounterType);
    // Truncated toward zero.
    int GetOfflineTimeToInt(TimeType type, const std::string& CounterType);
    double GetOfflineTimeToDouble(TimeType type, const std::string& CounterType);
};

}  // namespace TZ
