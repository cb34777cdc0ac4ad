#pragma once
#include <memory>

#include "framework/ui/BaseGameObjectPool.h"
#include "framework/utils/SingleTon.h"

class DressItem;
struct ColorJsonObject;

// The wardrobe grid's cell pool: waiting cells sit inactive under the scene
// object "DressItemPool" and are bound again when taken.
class DressCellPool : public BaseGameObjectPool<std::shared_ptr<DressItem>> {
public:
    DressCellPool() = default;
    // Names the pool, makes the waiting place and loads the cell template.
    void Init(const std::string& poolName) override;
};

class DressItemPool : public SingleTon<DressItemPool> {
public:
    // Created on first use.
    DressCellPool& pool();
    // A cell bound to the row, placed under the grid's content.
    std::shared_ptr<DressItem> Get(int dressid, int index, const ColorJsonObject* colorData);
    // Gives a cell back; a cell already waiting is not queued twice.
    void Remove(const std::shared_ptr<DressItem>& item);
    // Cells made since the pool was created.
    int CreatedCount() const { return created_; }

private:
    std::unique_ptr<DressCellPool> _pool;
    int created_ = 0;
};
