#include "platform/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameChange.h"
#include "platform/render/MeshRasteriser.h"
#include "platform/render/SdlDrawer.h"
#include "platform/render/TtfTextBackend.h"

namespace render {
namespace {

constexpr engine::Color kBackground{0.96f, 0.92f, 0.95f, 1};

// A surface of the screen's size: the headless frame, and the copy of a
// window frame that captures read. Upright quads are drawn straight into its
// pixels; the rest through SDL's software renderer on the same surface.
class Offscreen {
public:
    ~Offscreen() { Reset(); }
    bool Ensure(int w, int h) {
        if (surface_ && surface_->w == w && surface_->h == h) return true;
        Reset();
        if (w <= 0 || h <= 0) return false;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            engine::LogError(std::string("cannot create offscreen renderer: ") + SDL_GetError());
            Reset();
            return false;
        }
        drawer_ = std::make_unique<SdlDrawer>(renderer_);
        change_.Forget();
        return true;
    }
    void Draw(const DrawList& list) {
        const int w = surface_->w, h = surface_->h;
        quads_.Begin({static_cast<uint32_t*>(surface_->pixels), w, h, surface_->pitch / 4});
        // Only what changed since the last frame is drawn again, when every
        // command is drawn here (SDL's part cannot keep to a region).
        const bool ours = std::all_of(list.commands.begin(), list.commands.end(), [this](const DrawCommand& c) { return quads_.Takes(c); });
        const PixelRect changed = ours ? change_.Changed(list, w, h) : PixelRect{0, 0, w, h};
        change_.Keep(list, w, h);
        if (changed.empty()) return;
        quads_.KeepTo(changed);
        drawer_->Begin(w, h);
        // A screen over the whole frame (a panel's opaque backdrop) hides
        // what lies under it: it is not drawn at all.
        const std::optional<size_t> cover = quads_.LastCover(list);
        if (!cover) quads_.Clear(kBackground);
        for (size_t i = cover.value_or(0); i < list.commands.size(); ++i) {
            const DrawCommand& cmd = list.commands[i];
            if (quads_.Draw(cmd)) continue;
            drawer_->DrawOne(cmd);
            SDL_RenderFlush(renderer_);  // done before the next quad is drawn over it
        }
        drawer_->End();
        SDL_RenderPresent(renderer_);
    }
    SDL_Surface* surface() const { return surface_; }

private:
    void Reset() {
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    MeshRasteriser quads_;
    FrameChange change_;
};

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Window* window, int width, int height) : window_(window), width_(width), height_(height) {
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) engine::LogError(std::string("cannot create renderer: ") + SDL_GetError());
            else drawer_ = std::make_unique<SdlDrawer>(renderer_);
        } else {
            offscreen_.Ensure(width_, height_);
        }
        engine::TextBackend::Install(&text_);
    }
    ~SdlRenderer() override {
        engine::TextBackend::Uninstall(&text_);
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
    }

    void Render(engine::Runtime& runtime) override {
        width_ = runtime.screen().width;
        height_ = runtime.screen().height;
        BuildDrawList(runtime, list_);
        if (window_) {
            if (!drawer_) return;
            drawer_->Draw(list_, width_, height_, kBackground);
            SDL_RenderPresent(renderer_);
            captured_ = false;
        } else if (offscreen_.Ensure(width_, height_)) {
            offscreen_.Draw(list_);
        }
    }

    bool SaveScreenshot(const std::filesystem::path& file) override {
        SDL_Surface* s = Frame();
        if (!s) return false;
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        bool ok = IMG_SavePNG(s, file.c_str()) == 0;
        if (!ok) engine::LogError("screenshot failed: " + file.string());
        return ok;
    }

    bool ReadPixels(int x, int y, int w, int h, std::vector<uint32_t>& rgba) override {
        SDL_Surface* s = Frame();
        if (!s || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > s->w || y + h > s->h) return false;
        rgba.resize(static_cast<size_t>(w) * h);
        SDL_LockSurface(s);
        for (int row = 0; row < h; ++row) {
            int sy = s->h - y - h + row;  // bottom-left origin to top rows first
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + sy * s->pitch) + x;
            for (int col = 0; col < w; ++col) {
                uint32_t p = src[col];  // ARGB8888 word to r, g, b, a bytes
                rgba[static_cast<size_t>(row) * w + col] =
                    engine::PackRGBA(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24));
            }
        }
        SDL_UnlockSurface(s);
        return true;
    }

private:
    // The finished frame as a surface. A window's back buffer is not
    // readable after presenting, so its last draw list is drawn again offscreen.
    SDL_Surface* Frame() {
        if (window_ && !captured_) {
            if (!capture_.Ensure(width_, height_)) return nullptr;
            capture_.Draw(list_);
            captured_ = true;
        }
        return window_ ? capture_.surface() : offscreen_.surface();
    }

    SDL_Window* window_ = nullptr;
    int width_ = 0, height_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    Offscreen offscreen_;
    Offscreen capture_;
    bool captured_ = false;
    DrawList list_;
    TtfTextBackend text_;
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
