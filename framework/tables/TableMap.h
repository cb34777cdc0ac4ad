#pragma once
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

namespace TZ {

// A table's rows by key, kept in file order: lookups by key, iteration and
// first() in the order the rows were added. Adding never moves a row, so
// references stay valid until clear().
template <class K, class T>
class TableMap {
public:
    using Entry = std::pair<K, T>;

    // False (and nothing added) when the key is already there.
    bool Add(K key, T row) {
        if (index_.contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(row));
        return true;
    }

    // Nullable: null when the key is absent.
    const T* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    T* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const T& at(const K& key) const {
        if (const T* row = Find(key)) return *row;
        throw std::out_of_range("no table row for this key");
    }
    bool contains(const K& key) const { return index_.contains(key); }

    // Nullable: null when the table is empty.
    const Entry* first() const { return entries_.empty() ? nullptr : &entries_.front(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::deque<Entry> entries_;
    std::map<K, size_t> index_;
};

}  // namespace TZ
