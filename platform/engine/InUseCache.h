#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

// Loaded assets by name, kept only while someone holds them: a picture no
// view shows any more is freed with its last holder and decoded again when
// asked again, so a long session does not keep every picture it ever showed.
// A name that failed to load is remembered and not tried (or logged) again.
template <class T>
class InUseCache {
public:
    using Ptr = std::shared_ptr<const T>;

    // The live asset of that name, else `make()`'s (nullable) result.
    template <class Make>
    Ptr Get(const std::string& name, Make&& make) {
        auto it = entries_.find(name);
        if (it != entries_.end()) {
            if (it->second.missing) return nullptr;
            if (Ptr live = it->second.asset.lock()) return live;
        }
        Ptr made = make();
        entries_[name] = Entry{made, !made};
        return made;
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const T> asset;
        bool missing = false;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
