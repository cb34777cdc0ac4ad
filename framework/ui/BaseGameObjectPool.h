#pragma once
#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace engine {
class Node;
}

// Settings and storage of a pool of reusable UI objects. The owner decides
// when to take and return items (oldest first); `T` is whatever item object
// it keeps.
template <class T>
class BaseGameObjectPool {
public:
    static constexpr int m_defaultMaxCount = 100;

    std::deque<T> m_queue;
    int m_maxCount = m_defaultMaxCount;
    engine::TemplateData m_prefab;
    engine::Ref<engine::Node> m_trans;  // parent of the items in use
    std::string m_poolName;
    engine::Ref<engine::Node> poolTf;   // parent of the waiting items

    explicit BaseGameObjectPool(const std::string& poolName) { Init(poolName); }
    virtual ~BaseGameObjectPool() = default;

    // A pool of a derived type, initialised once it is whole: the base
    // constructor's call of the virtual Init never reaches an override.
    template <class P>
    static std::unique_ptr<P> Create(const std::string& poolName) {
        auto pool = std::make_unique<P>();
        pool->Init(poolName);
        return pool;
    }

    virtual void Init(const std::string& poolName) { m_poolName = poolName; }
    // Empties the queue; the waiting objects themselves are left alone.
    virtual void Destroy() { m_queue.clear(); }

    // The first parent set stays.
    void setMtrans(engine::Node* tf) {
        if (!m_trans) m_trans = tf;
    }
    void setPoolTf(engine::Node* tf) { poolTf = tf; }
    const engine::TemplateData& prefab() const { return m_prefab; }
    void setPrefab(engine::TemplateData prefab) { m_prefab = std::move(prefab); }
    void setMaxCount(int count) { m_maxCount = count; }

protected:
    // For Create: the derived pool runs Init itself.
    BaseGameObjectPool() = default;

public:
    // The oldest waiting item; false when none waits.
    bool TakeOldest(T& out) {
        if (m_queue.empty()) return false;
        out = std::move(m_queue.front());
        m_queue.pop_front();
        return true;
    }
    bool Contains(const T& item) const { return std::find(m_queue.begin(), m_queue.end(), item) != m_queue.end(); }
    // A returned item is kept only while the queue holds no more than the cap.
    bool CanKeepMore() const { return static_cast<int>(m_queue.size()) <= m_maxCount; }
};
