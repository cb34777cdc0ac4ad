/*
 * Draws a wardrobe gift by walking one pool row in table order past the dresses already unlocked,
 * so repeated draws return the same id until the caller unlocks it.
 */
#include "game/meta/DressRewardPool.h"

#include "framework/tables/TableManager.h"
#include "game/dress/DressData.h"
#include "game/dress/IdList.h"

int DressRewardPool::GetDressRewardFormPool(int type) {
    if (!loaded_) {
        TZ::TableManager::Instance().LoadTable(kTable, PoolTable);
        loaded_ = true;
    }
    const RewardPoolJsonObject* row = PoolTable.Find(type);
    if (!row) return -1;
    const DressData& dress = DressData::GetInstance();
    for (const std::string& group : row->pool.DressId)
        for (int id : IdList::ParseInts(group))
            if (!dress.GetDressForUnlock(id)) return id;
    return -1;
}
