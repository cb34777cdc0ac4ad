#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/LocalData.h"

// The home screen's player record, stored whole under "Orvik_OrvikMainData"
// in the global save file.
struct OrvikMainData : TZ::LocalData {
    int worksID = -1;  // the saved work shown at home; -1: none
    int headID = 1;
    int sessionNum = 0;
    int winNum = 0;
    int hignLikeNum = 0;

    // The stored name is always the default; screens show it in the
    // player's language (PKProfile::PlayerName).
    static constexpr const char* kDefaultRoleName = "玩家";
    std::string RoleName() const { return kDefaultRoleName; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OrvikMainData, SaveNameID, worksID, headID, sessionNum, winNum, hignLikeNum)
