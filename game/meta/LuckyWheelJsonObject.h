#pragma once
#include "framework/tables/JsonBase.h"

enum class LuckyWheelRewardType { Gold = 1, Dress = 2, Pet = 3 };

// One slot of "Table/LuckyWheel". Slots are placed by ascending Index.
struct LuckyWheelJsonObject : TZ::JsonBase {
    int Index = 0;
    LuckyWheelRewardType RewardType = LuckyWheelRewardType::Gold;
    int Rewards = 0;  // gold amount, or the pet id; unused for a dress
    int Weight = 0;   // draw weight; 0 never wins
    bool Repeat = false;
    int Conversion = 0;  // a pet slot: the row that takes its place once the pet is owned
};
TZ_TABLE_ROW(LuckyWheelJsonObject, Index, RewardType, Rewards, Weight, Repeat, Conversion)
