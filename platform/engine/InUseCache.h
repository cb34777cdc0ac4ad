#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Texture.h"

namespace engine {

// Loaded pictures by name, kept only while someone holds them: a picture no
// view shows any more is freed with its last holder and decoded again when
// asked again, so a long session does not keep every picture it ever showed.
// The most recently asked small pictures, up to `keepBytes` of pixels, stay
// even when unheld, so a grid switching back and forth between its tabs does
// not decode its thumbnails each time; a picture over a quarter of that
// budget is never kept. A name that failed to load is remembered and not
// tried (or logged) again.
template <class T>
class InUseCache {
public:
    using Ptr = std::shared_ptr<const T>;

    explicit InUseCache(size_t keepBytes = 0) : keepBytes_(keepBytes) {}

    // The live picture of that name, else `make()`'s (nullable) result.
    template <class Make>
    Ptr Get(const std::string& name, Make&& make) {
        auto it = entries_.find(name);
        if (it != entries_.end()) {
            if (it->second.missing) return nullptr;
            if (Ptr live = it->second.asset.lock()) {
                Keep(name, it->second, live);
                return live;
            }
        }
        Ptr made = make();
        Entry& e = entries_[name];
        e = Entry{made, !made, false, {}};
        if (made) Keep(name, e, made);
        return made;
    }
    void Clear() {
        entries_.clear();
        recent_.clear();
        keptBytes_ = 0;
    }
    size_t keptBytes() const { return keptBytes_; }

private:
    using Recent = std::list<std::pair<std::string, Ptr>>;
    struct Entry {
        std::weak_ptr<const T> asset;
        bool missing = false;
        bool kept = false;
        typename Recent::iterator recent;
    };

    void Keep(const std::string& name, Entry& e, const Ptr& asset) {
        if (e.kept) {
            recent_.splice(recent_.begin(), recent_, e.recent);
            return;
        }
        const size_t bytes = PixelBytes(*asset);
        if (bytes > keepBytes_ / 4) return;
        recent_.emplace_front(name, asset);
        e.kept = true;
        e.recent = recent_.begin();
        keptBytes_ += bytes;
        while (keptBytes_ > keepBytes_) {
            auto& [oldest, picture] = recent_.back();
            keptBytes_ -= PixelBytes(*picture);
            entries_[oldest].kept = false;
            recent_.pop_back();
        }
    }

    std::map<std::string, Entry> entries_;
    Recent recent_;  // most recent first
    size_t keepBytes_ = 0;
    size_t keptBytes_ = 0;
};

}  // namespace engine
