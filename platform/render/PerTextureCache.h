#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/Texture.h"

namespace render {

// What a backend makes from an engine texture (a plain and a grey one each),
// made on first use and again when the texture's version changes. Entries
// whose engine texture is gone are dropped by Purge.
template <class Value>
class PerTextureCache {
public:
    // `make(texture, grey, value)` fills `value`, which holds what was made
    // for an older version (so it can be reused) or is default.
    template <class Make>
    Value& Get(const engine::TexturePtr& texture, bool grey, Make&& make) {
        Entry& e = entries_[texture->id];
        if (e.source.expired()) e.source = texture;
        Slot& s = grey ? e.grey : e.plain;
        if (!s.made || s.version != texture->version) {
            make(*texture, grey, s.value);
            s.version = texture->version;
            s.made = true;
        }
        return s.value;
    }
    void Purge() {
        std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
    }
    size_t size() const { return entries_.size(); }

private:
    struct Slot {
        Value value{};
        uint64_t version = 0;
        bool made = false;
    };
    struct Entry {
        std::weak_ptr<const engine::Texture> source;
        Slot plain, grey;
    };
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace render
