#include "platform/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace render {
namespace {

constexpr engine::Color kBackground{0.96f, 0.92f, 0.95f, 1};

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Window* window, int width, int height) : window_(window) {
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        }
        if (!renderer_) engine::LogError(std::string("cannot create renderer: ") + SDL_GetError());
    }
    ~SdlRenderer() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void Render(engine::Runtime&) override {
        if (!renderer_) return;
        SDL_SetRenderDrawColor(renderer_, Byte(kBackground.r), Byte(kBackground.g), Byte(kBackground.b), 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }

    bool SaveScreenshot(const std::filesystem::path& file) override {
        int w = 0, h = 0;
        if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot) return false;
        bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        ok = ok && IMG_SavePNG(shot, file.c_str()) == 0;
        SDL_FreeSurface(shot);
        if (!ok) engine::LogError("screenshot failed: " + file.string());
        return ok;
    }

    bool ReadPixels(int x, int y, int w, int h, std::vector<uint32_t>& rgba) override {
        int ow = 0, oh = 0;
        if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return false;
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > ow || y + h > oh) return false;
        rgba.resize(static_cast<size_t>(w) * h);
        SDL_Rect r{x, oh - y - h, w, h};
        return SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    }

private:
    static Uint8 Byte(float f) { return static_cast<Uint8>(engine::Clamp01(f) * 255.f + 0.5f); }
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

class NullRenderer final : public Renderer {
public:
    void Render(engine::Runtime&) override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    bool ReadPixels(int, int, int, int, std::vector<uint32_t>&) override { return false; }
};

}  // namespace

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
    return std::make_unique<SdlRenderer>(nullptr, width, height);
}
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window) { return std::make_unique<SdlRenderer>(window, 0, 0); }
std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace render
