#pragma once
#include <algorithm>
#include <utility>
#include <vector>

// A small map that iterates in the order keys were first added; removing a
// key and adding it again puts it last. Linear look-ups: it holds a handful
// of worn items.
template <class K, class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    bool contains(const K& key) const { return find(key) != entries_.end(); }
    // False (and nothing changed) when the key is already there.
    bool insert(K key, V value) {
        if (contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // True when the key was there.
    bool erase(const K& key) {
        auto it = find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (const auto& [k, v] : entries_) out.push_back(k);
        return out;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    auto find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }
    std::vector<Entry> entries_;
};
