#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <vector>

namespace render {

TextureCache::~TextureCache() {
    for (auto& [id, e] : entries_) {
        if (e.plain) SDL_DestroyTexture(e.plain);
        if (e.grey) SDL_DestroyTexture(e.grey);
    }
}

SDL_Texture* TextureCache::Upload(const engine::Texture& t, bool grey, SDL_Texture* reuse) {
    if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * t.height) return nullptr;
    SDL_Texture* tex = reuse;
    if (tex) {
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        if (w != t.width || h != t.height) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    }
    // ARGB8888 words: SDL's software blitters have fast paths for them.
    if (!tex) tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t> px(t.rgba.size());
    for (size_t i = 0; i < px.size(); ++i) {
        uint32_t p = t.rgba[i];
        uint32_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF, a = p >> 24;
        if (grey) r = g = b = static_cast<uint32_t>(0.299f * r + 0.587f * g + 0.114f * b + 0.5f);
        px[i] = a << 24 | r << 16 | g << 8 | b;
    }
    SDL_UpdateTexture(tex, nullptr, px.data(), t.width * 4);
    return tex;
}

SDL_Texture* TextureCache::Get(const engine::TexturePtr& texture, bool grey) {
    if (!texture) return nullptr;
    Entry& e = entries_[texture->id];
    if (e.source.expired()) e.source = texture;
    SDL_Texture*& slot = grey ? e.grey : e.plain;
    uint64_t& version = grey ? e.greyVersion : e.plainVersion;
    if (!slot || version != texture->version + 1) {
        slot = Upload(*texture, grey, slot);
        version = texture->version + 1;
    }
    return slot;
}

void TextureCache::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.plain) SDL_DestroyTexture(it->second.plain);
            if (it->second.grey) SDL_DestroyTexture(it->second.grey);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace render
