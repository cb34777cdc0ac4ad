/*
 * A plain row of theme, scene and description numbers with their texts; numbers start at 0 and the
 * special mark at false.
 */
#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// A contest theme and scene of "Table/theme".
struct ThemeJsonObject : TZ::JsonBase {
    int themeID = 0;
    std::string themeName;
    int sceneID = 0;
    int descID = 0;
    std::string sceneName;
    std::string bonusDressUp;
    std::string showBonus;
    bool specialTheme = false;
};
TZ_TABLE_ROW(ThemeJsonObject, themeID, themeName, sceneID, descID, sceneName, bonusDressUp, showBonus, specialTheme)
