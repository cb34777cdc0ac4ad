#pragma once
#include <memory>

#include "platform/engine/Texture.h"
#include "platform/render/PerTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

// SDL textures for engine textures, uploaded on first use and again when the
// texture's version changes; a grey copy is made for the grey material.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Nullable: null when the upload failed.
    SDL_Texture* Get(const engine::TexturePtr& texture, bool grey);
    void Purge() { cache_.Purge(); }
    size_t size() const { return cache_.size(); }

private:
    struct Destroy {
        void operator()(SDL_Texture* t) const;
    };
    using Owned = std::unique_ptr<SDL_Texture, Destroy>;
    SDL_Texture* Upload(const engine::Texture& t, bool grey, SDL_Texture* reuse);
    SDL_Renderer* renderer_;
    PerTextureCache<Owned> cache_;
};

}  // namespace render
