#pragma once
#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/meta/RewardPoolJsonObject.h"

// Wardrobe gifts in a fixed order: a draw gives the first dress of the pool
// the player does not own yet. Pool 1 serves the dress-end screen, pool 2
// the lucky wheel.
class DressRewardPool : public SingleTon<DressRewardPool> {
public:
    static constexpr const char* kTable = "Table/RewardPool";
    TZ::TableMap<int, RewardPoolJsonObject> PoolTable;  // loaded by the first draw

    // The dress id, or -1 when the pool is missing, empty or used up. Grants
    // nothing: the caller unlocks the dress.
    int GetDressRewardFormPool(int type);

private:
    bool loaded_ = false;
};
