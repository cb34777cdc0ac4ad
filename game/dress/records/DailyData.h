#pragma once
#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"
#include "platform/savefile/SaveTypes.h"

// The record that starts afresh every calendar day; stored whole under
// "Orvik_DailyData" in the global save file.
struct DailyData {
    engine::DateTime Day;     // the day the record belongs to
    bool SignShowed = false;  // the sign-in panel was shown today
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyData, Day, SignShowed)
