/*
 * Converts engine textures to SDL textures, plain or grey; Get passes the cache a callback that
 * fills a slot through Upload.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <vector>

#include "platform/render/PixelFormat.h"

namespace render {

void TextureCache::Destroy::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

// Takes ownership of `reuse`: it comes back refilled when the size still matches, otherwise it is
// destroyed. Null means the pixels are unusable or SDL could not create a texture.
SDL_Texture* TextureCache::Upload(const engine::Texture& t, bool grey, SDL_Texture* reuse) {
    SDL_Texture* tex = reuse;
    // Fewer pixels than width times height would make the conversion loop read past the end.
    bool usable = t.width > 0 && t.height > 0 && t.rgba.size() >= static_cast<size_t>(t.width) * t.height;
    if (tex) {
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        if (!usable || w != t.width || h != t.height) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    }
    if (!usable) return nullptr;
    // ARGB8888 words: SDL's software blitters have fast paths for them.
    if (!tex) tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> px(static_cast<size_t>(t.width) * t.height);
    for (size_t i = 0; i < px.size(); ++i) px[i] = ArgbFromRgba(t.rgba[i], grey);
    SDL_UpdateTexture(tex, nullptr, px.data(), t.width * 4);
    return tex;
}

SDL_Texture* TextureCache::Get(const engine::TexturePtr& texture, bool grey) {
    if (!texture) return nullptr;
    // The slot lets go of its texture first, since Upload may destroy it.
    return cache_
        .Get(texture, grey, [this](const engine::Texture& t, bool g, Owned& slot) { slot.reset(Upload(t, g, slot.release())); })
        .get();
}

}  // namespace render
