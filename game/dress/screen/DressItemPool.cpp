/*
 * Hands out wardrobe cells and takes them back, so that nodes are reused. Get prefers the oldest
 * waiting cell and rebinds it, making a new one when none is left; Remove cleans a cell, queues it
 * and parks its node inactive.
 */
#include "game/dress/screen/DressItemPool.h"

#include "framework/assets/LoaderManager.h"
#include "game/dress/AssetPath.h"
#include "game/dress/screen/DressItem.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"

void DressCellPool::Init(const std::string& poolName) {
    BaseGameObjectPool::Init(poolName);
    engine::Node* waiting = engine::Node::Create("DressItemPool");
    // Waiting cells must outlive a scene change, so their parent is kept across loads.
    engine::Runtime::Current().DontDestroyOnLoad(waiting);
    setPoolTf(waiting);
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader()) setPrefab(loader->LoadPrefab(AssetPath::DressItem));
}

DressCellPool& DressItemPool::pool() {
    if (!_pool) _pool = DressCellPool::Create<DressCellPool>("DressItem");
    return *_pool;
}

std::shared_ptr<DressItem> DressItemPool::Get(int dressid, int index, const ColorJsonObject* colorData) {
    DressCellPool& p = pool();
    std::shared_ptr<DressItem> item;
    // A waiting cell whose object is gone (its scene unloaded) is dropped.
    while (p.TakeOldest(item))
        if (item && item->transform) {
            item->InitItem(item->transform.get(), dressid, index, colorData);
            item->transform->SetParent(p.m_trans.get());
            return item;
        }
    item = std::make_shared<DressItem>();
    engine::Node* node = p.prefab() ? engine::Instantiate(*p.prefab(), p.m_trans.get(), AssetPath::DressItem) : nullptr;
    // Without a template or node the caller still gets a cell, but an unbound one: its transform
    // is empty and it is not counted.
    if (!node) return item;
    ++created_;
    node->SetActive(true);
    item->InitItem(node, dressid, index, colorData);
    // Only a new cell is hooked; a reused one still has its listeners, which Clean leaves in
    // place.
    item->InitDefaultSpr();
    return item;
}

void DressItemPool::Remove(const std::shared_ptr<DressItem>& item) {
    DressCellPool& p = pool();
    if (!item || p.Contains(item)) return;
    engine::Node* node = item->transform.get();
    if (!p.CanKeepMore()) {
        if (node) engine::Runtime::Current().Destroy(node);
        return;
    }
    // Clean keeps transform, which Get checks when it takes the cell again.
    item->Clean();
    p.m_queue.push_back(item);
    if (node) {
        node->SetParent(p.poolTf.get());
        node->SetActive(false);
    }
}
