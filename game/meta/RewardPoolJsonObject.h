#pragma once
#include <string>
#include <vector>

#include "framework/tables/JsonBase.h"

struct RewardPool {
    std::vector<std::string> DressId;  // each a '#'-separated list of dress ids, in gift order
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardPool, DressId)

// One pool of "Table/RewardPool"; its ID is the pool type.
struct RewardPoolJsonObject : TZ::JsonBase {
    RewardPool pool;
};
TZ_TABLE_ROW(RewardPoolJsonObject, pool)

enum class DressRewardPoolType { Dress = 1, LuckyWheel = 2 };
