/*
 * Turns encoded images into RGBA8 textures and back, and builds plain-colour textures and
 * whole-texture sprites. LoadImageFile reads a file and passes its bytes to DecodeImage, which
 * sends PNG data to the engine's own decoder and the rest through SDL_image into FromSurface.
 * EncodePng goes the other way, with an SDL stream that appends to a vector. Textures are filled
 * in here and then handed out as pointers to const.
 */
#include "platform/engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"
#include "platform/engine/PngDecoder.h"

namespace engine {

// The counter is atomic, so textures created on different threads still get distinct ids. Counting
// starts at 1, so no texture is given id 0.
uint64_t Texture::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

SpritePtr MakeSprite(TexturePtr texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && texture ? texture->name : std::move(name);
    if (texture) s->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    // Moved last, because the name and the rect above are still read from `texture`. With a null
    // texture the rect keeps its default.
    s->texture = std::move(texture);
    return s;
}

TexturePtr MakeSolidTexture(int width, int height, Color color, std::string name) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    // Clamps and then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5,
    // cut to 255. Without the clamp a component above 1 would not fit the byte.
    auto byte = [](float f) { return static_cast<uint8_t>(Clamp01(f) * 255.f + 0.5f); };
    t->rgba.assign(static_cast<size_t>(width) * height, PackRGBA(byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
    return t;
}

namespace {

// Takes ownership of `loaded` and frees it on both outcomes. Null is accepted, so a loader's
// result can be passed in unchecked.
TexturePtr FromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) {
        LogWarning("cannot decode image " + name + ": " + IMG_GetError());
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = loaded->w;
    t->height = loaded->h;
    t->rgba.resize(static_cast<size_t>(loaded->w) * loaded->h);
    // Straight into the texture: a big picture would otherwise be held three
    // times over (decoded, converted, copied) for a moment.
    bool done = false;
    // Indexed surfaces skip this path because SDL_ConvertPixels receives only a format code and
    // cannot see the palette. The lock must be held while `pixels` is read.
    if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && SDL_LockSurface(loaded) == 0) {
        done = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                 SDL_PIXELFORMAT_RGBA32, t->rgba.data(), loaded->w * 4) == 0;
        SDL_UnlockSurface(loaded);
    }
    if (!done) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba) {
            // Copied row by row because a surface's pitch may include padding, while the texture's
            // rows are packed: a width of 3 takes exactly 12 bytes from each row.
            for (int y = 0; y < rgba->h; ++y)
                std::memcpy(&t->rgba[static_cast<size_t>(y) * rgba->w], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                            static_cast<size_t>(rgba->w) * 4);
            SDL_FreeSurface(rgba);
            done = true;
        }
    }
    SDL_FreeSurface(loaded);
    return done ? t : nullptr;
}

}  // namespace

TexturePtr DecodeImage(const std::vector<uint8_t>& bytes, const std::string& name) {
    // Our own PNG path writes the pixels once, straight into the texture;
    // other formats go through SDL_image.
    if (IsPng(bytes.data(), bytes.size())) return DecodePng(bytes.data(), bytes.size(), name);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes IMG_Load_RW close the stream, on failure too. The stream reads `bytes`
    // in place, so they must stay unchanged until the decode returns.
    return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, name);
}

TexturePtr LoadImageFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogWarning("cannot decode image " + file + ": cannot open the file");
        return nullptr;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeImage(bytes, file);
}

std::vector<uint8_t> EncodePng(const Texture& texture) {
    std::vector<uint8_t> out;
    // SDL will read width × height pixels straight from the vector, so its size has to match the
    // dimensions exactly.
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() != static_cast<size_t>(texture.width) * texture.height)
        return out;
    // The surface borrows the texture's pixels and does not free them. The const_cast only
    // satisfies SDL's signature, since saving reads the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(texture.rgba.data()), texture.width,
                                                              texture.height, 32, texture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* rw = SDL_AllocRW();
    if (!surface || !rw) {
        if (surface) SDL_FreeSurface(surface);
        if (rw) SDL_FreeRW(rw);
        return out;
    }
    // A write-only stream into `out`.
    rw->hidden.unknown.data1 = &out;
    // The result counts items, not bytes, as SDL2 expects from a write callback.
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(ptr);
        bytes->insert(bytes->end(), p, p + size * num);
        return num;
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size()); };
    // The stream can only append, so a seek moves nothing and reports the current length.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size()); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    // The argument 1 closes the stream through the callback above, which frees `rw`; only the
    // surface is left to release here.
    bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        LogWarning(std::string("cannot encode PNG: ") + IMG_GetError());
        // A failed save may already have appended some bytes; clearing them keeps empty as the one
        // sign of failure.
        out.clear();
    }
    return out;
}

}  // namespace engine
