#pragma once
#include <string>

#include "framework/tables/JsonBase.h"

// Contest scoring per category: "Table/score" once growth has unlocks, else "Table/score_new".
struct ScoreJsonObject : TZ::JsonBase {
    std::string bigTypeName;
    int coinCost = 0;
    int basicScore = 0;
    int coinScore = 0;
    int suitScore = 0;
};
TZ_TABLE_ROW(ScoreJsonObject, bigTypeName, coinCost, basicScore, coinScore, suitScore)
