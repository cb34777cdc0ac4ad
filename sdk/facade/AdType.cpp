/*
 * Translates placement values into names and back-checks a name against the rewarded range, using
 * the numeric order of AdType for both.
 */
#include "sdk/facade/AdType.h"

#include <array>

std::string AdTypeName(AdType type) {
    // Indexed by the enum's value, so the order here must match AdType.
    static constexpr std::array<const char*, 16> kNames = {
        "REWARD",    "dj_mfzs",   "double_mfzs", "gift_mfzs",     "rotary_mfzs",    "sign_mfzs", "Inster",   "back",
        "extra_win", "level_win", "level_fail",  "activity_fail", "active_plaqueA", "Native",    "load_msg", "Banner"};
    // A negative value turns into a huge index and also gives the empty name.
    const auto i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : "";
}

bool IsRewardedPlacement(const std::string& name) {
    for (int i = static_cast<int>(AdType::REWARD); i <= static_cast<int>(AdType::sign_mfzs); ++i)
        if (name == AdTypeName(static_cast<AdType>(i))) return true;
    return false;
}
