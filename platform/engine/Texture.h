#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Pixels in memory (RGBA8, top row first). Backends upload and cache them by
// `id`; a texture whose `version` changes is uploaded again.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgba;
    uint64_t id = NextId();
    uint64_t version = 0;

    static uint64_t NextId();
    // RGBA8 pixel at (x, y), y from the top.
    uint32_t At(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }
};

// A region of a texture with a pivot; what images and skeleton attachments show.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;                  // pixels in the texture, y from the top
    Vec2 pivot{0.5f, 0.5f};     // normalised
    float pixelsPerUnit = 1;
    Vec2 size() const { return {rect.w, rect.h}; }
};

using TexturePtr = std::shared_ptr<const Texture>;
using SpritePtr = std::shared_ptr<const Sprite>;

// Bytes of pixels a picture holds (a sprite: its whole texture's).
inline size_t PixelBytes(const Texture& t) { return t.rgba.size() * sizeof(uint32_t); }
inline size_t PixelBytes(const Sprite& s) { return s.texture ? PixelBytes(*s.texture) : 0; }

// A whole texture as one sprite.
SpritePtr MakeSprite(TexturePtr texture, std::string name = "");
// A texture of one colour, for placeholders and tests.
TexturePtr MakeSolidTexture(int width, int height, Color color, std::string name = "");
// Decodes PNG (or any format SDL_image reads). Nullable: null when unreadable.
TexturePtr DecodeImage(const std::vector<uint8_t>& bytes, const std::string& name);
TexturePtr LoadImageFile(const std::string& file);
// PNG bytes of the picture; empty when it cannot be encoded (an empty picture).
std::vector<uint8_t> EncodePng(const Texture& texture);

inline uint32_t PackRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Byte order in memory r, g, b, a (little-endian word).
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
}

}  // namespace engine
