#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/AppOptions.h"
#include "app/Game.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/MixerAudioBackend.h"
#include "platform/host/SimAdOverlay.h"
#include "platform/render/SoftwareRenderer.h"

namespace app {
namespace {

engine::Vec2 ToScreen(const Game& game, SDL_Window* window, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const auto& screen = const_cast<Game&>(game).runtime().screen();
    float sx = static_cast<float>(screen.width) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(screen.height) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(screen.height) - static_cast<float>(y) * sy};
}

}  // namespace

int RunWindow(Game& game, const AppOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quenbrook: no display (%s); try --headless\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Quenbrook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "quenbrook: cannot open a window (%s); try --headless\n", SDL_GetError());
        return 1;
    }
    game.SetRenderer(render::CreateWindowRenderer(window));
    // Advertisements are played through by hand in the window.
    host::InstallAdOverlay(game.host());
    auto& rt = game.runtime();
    // Real sound in the window; without a device the silent backend stays.
    if (auto mixer = engine::CreateMixerAudioBackend()) rt.audio().SetBackend(std::move(mixer));
    Uint64 last = SDL_GetPerformanceCounter();
    double played = 0;
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: running = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        rt.input().Queue({engine::PointerEvent::Kind::Down, ToScreen(game, window, e.button.x, e.button.y), 0});
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        rt.input().Queue({engine::PointerEvent::Kind::Up, ToScreen(game, window, e.button.x, e.button.y), 0});
                    break;
                case SDL_MOUSEMOTION:
                    rt.input().Queue({engine::PointerEvent::Kind::Move, ToScreen(game, window, e.motion.x, e.motion.y), 0});
                    break;
                case SDL_MOUSEWHEEL: {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    rt.input().Queue({engine::PointerEvent::Kind::Wheel, ToScreen(game, window, mx, my), static_cast<float>(e.wheel.y)});
                    break;
                }
                case SDL_KEYDOWN: rt.input().QueueKeyDown(e.key.keysym.sym); break;
                case SDL_TEXTINPUT: rt.input().QueueText(e.text.text); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game.SetFocus(false);
                    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game.SetFocus(true);
                    else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        // The canvases fit the new screen and the scalers lay it out again.
                        rt.screen().width = std::max(e.window.data1, 1);
                        rt.screen().height = std::max(e.window.data2, 1);
                    }
                    break;
                default: break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        dt = std::clamp(dt, 0.f, 0.1f);  // a stall must not jump the game ahead
        game.Step(dt);
        played += dt;
        if (options.seconds && played >= *options.seconds) running = false;
        int fps = std::max(rt.time().targetFrameRate, 30);
        Uint64 spent = SDL_GetPerformanceCounter() - now;
        double budgetMs = 1000.0 / fps - 1000.0 * static_cast<double>(spent) / static_cast<double>(SDL_GetPerformanceFrequency());
        if (budgetMs > 1) SDL_Delay(static_cast<Uint32>(budgetMs));
    }
    game.SetRenderer(nullptr);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace app
