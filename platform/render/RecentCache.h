#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace render {

// Values by key, the least recently used dropped first once there are more
// than `maxCount` of them or their weights add up to more than `maxWeight`.
// The newest value always stays, whatever it weighs, so what was just made
// can be handed out.
template <class Key, class Value, class Hash = std::hash<Key>>
class RecentCache {
public:
    RecentCache(size_t maxCount, size_t maxWeight) : maxCount_(maxCount), maxWeight_(maxWeight) {}

    // The value kept for `key`, now the most recent, or nullptr.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Keeps `value` as the most recent, then drops the oldest beyond the bounds.
    Value& Insert(const Key& key, Value value, size_t weight) {
        if (auto it = index_.find(key); it != index_.end()) Drop(it->second);
        order_.push_front(Entry{key, std::move(value), weight});
        index_[key] = order_.begin();
        weight_ += weight;
        while (order_.size() > 1 && (order_.size() > maxCount_ || weight_ > maxWeight_)) Drop(std::prev(order_.end()));
        return order_.front().value;
    }

    void Clear() {
        index_.clear();
        order_.clear();
        weight_ = 0;
    }
    size_t size() const { return order_.size(); }
    size_t weight() const { return weight_; }

private:
    struct Entry {
        Key key;
        Value value;
        size_t weight;
    };
    using Order = std::list<Entry>;

    void Drop(typename Order::iterator it) {
        weight_ -= it->weight;
        index_.erase(it->key);
        order_.erase(it);
    }

    Order order_;  // most recent first
    std::unordered_map<Key, typename Order::iterator, Hash> index_;
    size_t maxCount_;
    size_t maxWeight_;
    size_t weight_ = 0;
};

}  // namespace render
