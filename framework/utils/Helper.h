#pragma once
#include <string>

namespace TZ {

// Day-change checks against dates kept in the global save file.
class Helper {
public:
    // Calendar days from the date stored under `Type` (default: yesterday)
    // to today; a clock set back gives 0, not a new day.
    static int IsNewDay(const std::string& Type);
    // Stores today's date (00:00) under `Type`.
    static void SetNewDay(const std::string& Type);
};

}  // namespace TZ
