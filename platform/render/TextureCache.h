#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

// SDL textures for engine textures, uploaded on first use and again when the
// texture's version changes; a grey copy is made for the grey material.
// Entries whose engine texture is gone are dropped by Purge.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Nullable: null when the upload failed.
    SDL_Texture* Get(const engine::TexturePtr& texture, bool grey);
    void Purge();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const engine::Texture> source;
        SDL_Texture* plain = nullptr;
        SDL_Texture* grey = nullptr;
        uint64_t plainVersion = 0;
        uint64_t greyVersion = 0;
    };
    SDL_Texture* Upload(const engine::Texture& t, bool grey, SDL_Texture* reuse);
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace render
