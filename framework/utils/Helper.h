#pragma once
#include <string>

namespace engine {
class CanvasGroup;
}

namespace TZ {

// Day-change checks against dates kept in the global save file, and the one
// show/hide switch of panels.
class Helper {
public:
    // Shown: touches and interaction on, alpha 1; hidden: off and alpha 0.
    static void SetActive(engine::CanvasGroup* cg, bool isShow);
    // Calendar days from the date stored under `Type` (default: yesterday)
    // to today; a clock set back gives 0, not a new day.
    static int IsNewDay(const std::string& Type);
    // Stores today's date (00:00) under `Type`.
    static void SetNewDay(const std::string& Type);
};

}  // namespace TZ
