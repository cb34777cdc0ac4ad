#pragma once
#include <string>

// Advertisement placements; the name sent to the SDK is the value's own name.
enum class AdType {
    REWARD = 0,
    dj_mfzs = 1,
    double_mfzs = 2,
    gift_mfzs = 3,
    rotary_mfzs = 4,
    sign_mfzs = 5,
    Inster = 6,
    back = 7,
    extra_win = 8,
    level_win = 9,
    level_fail = 10,
    activity_fail = 11,
    active_plaqueA = 12,
    Native = 13,
    load_msg = 14,
    Banner = 15,
};

// The placement name of a value ("dj_mfzs"); empty outside the list.
std::string AdTypeName(AdType type);
// A rewarded placement's name (REWARD to sign_mfzs).
bool IsRewardedPlacement(const std::string& name);

// Native-advertisement slots of the facade.
enum class MsgShowType { T1 = 0, T2 = 1, T3 = 2 };
