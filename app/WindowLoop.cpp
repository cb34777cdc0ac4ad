/*
 * Plays the game in an SDL window, either in real time for a player or under a script. Both ways
 * share one input path: PumpEvents drains SDL's queue, ToScreen turns window points into screen
 * points, and the result is queued on the runtime's input. A script's presses and text are pushed
 * into that same queue as made-up events, after ToWindow has undone the conversion. RunWindow owns
 * the window and lends the game a renderer for it, which must be taken back before the window is
 * destroyed.
 */
#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/AppOptions.h"
#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/MixerAudioBackend.h"
#include "platform/engine/ui/Utf8.h"
#include "platform/host/SimAdOverlay.h"
#include "platform/render/SoftwareRenderer.h"
#include "sdk/facade/AdType.h"

namespace app {
namespace {

// Scales by the ratio of screen to window size, then flips y, since SDL counts down from the top
// and the screen counts up from the bottom. With a 540x960 window and a 1080x1920 screen, window
// point (100, 200) becomes (200, 1920 - 400) = (200, 1520).
engine::Vec2 ToScreen(const Game& game, SDL_Window* window, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const auto& screen = const_cast<Game&>(game).runtime().screen();
    float sx = static_cast<float>(screen.width) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(screen.height) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(screen.height) - static_cast<float>(y) * sy};
}

// The window point of a screen point: ToScreen the other way.
SDL_Point ToWindow(Game& game, SDL_Window* window, engine::Vec2 at) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const auto& screen = game.runtime().screen();
    float sx = static_cast<float>(std::max(ww, 1)) / static_cast<float>(std::max(screen.width, 1));
    float sy = static_cast<float>(std::max(wh, 1)) / static_cast<float>(std::max(screen.height, 1));
    // Rounded, because mouse events carry whole window points and truncation would pull a tap
    // towards one side. In the same 540x960 window, (200, 1520) goes back to (100, 200).
    return {static_cast<int>(std::lround(at.x * sx)), static_cast<int>(std::lround((static_cast<float>(screen.height) - at.y) * sy))};
}

// Hands the window's pending events to the game. False once the window is closed.
bool PumpEvents(Game& game, SDL_Window* window) {
    auto& rt = game.runtime();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Closing only clears the flag; the rest of the queue is still drained before the
            // caller hears of it.
            case SDL_QUIT: open = false; break;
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
                // A wheel event's own x and y are scroll amounts, so the pointer's position has to
                // be asked for separately.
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
                    // Kept at 1 or more, as is the width, so no later scale is computed from an
                    // empty screen. The event's sizes are window points, the unit mouse events
                    // use, so after a resize ToScreen's scale is 1.
                    rt.screen().height = std::max(e.window.data2, 1);
                }
                break;
            default: break;
        }
    }
    return open;
}

// A script's input as the window's own events, so it takes the player's path.
ScriptInput WindowInput(Game& game, SDL_Window* window) {
    // The callbacks below keep the game by reference and the window by pointer, so the returned
    // ScriptInput must not outlive either.
    const Uint32 id = SDL_GetWindowID(window);
    ScriptInput input;
    input.beforeFrame = [&game, window] { return PumpEvents(game, window); };
    input.press = [&game, window, id](engine::Vec2 at, bool down) {
        SDL_Point p = ToWindow(game, window, at);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
        // This only queues the press. The game sees it when PumpEvents next drains the queue,
        // which is what beforeFrame does.
        SDL_PushEvent(&e);
    };
    input.type = [id](const std::string& text) {
        // An event holds a few bytes of text: whole characters, a few at a time.
        std::string chunk;
        auto send = [&] {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.windowID = id;
            // No terminator is copied: the zeroed event supplies it, provided the chunk is shorter
            // than the text field.
            std::memcpy(e.text.text, chunk.data(), chunk.size());
            SDL_PushEvent(&e);
            chunk.clear();
        };
        for (char32_t c : engine::DecodeUtf8(text)) {
            std::string one;
            engine::AppendUtf8(one, c);
            // The >= leaves a byte for the terminator. With SDL2's 32-byte field, ten three-byte
            // characters make 30 bytes; an eleventh would make 33, so the ten are sent first and
            // no character is split.
            if (chunk.size() + one.size() >= SDL_TEXTINPUTEVENT_TEXT_SIZE) send();
            chunk += one;
        }
        if (!chunk.empty()) send();
        // A Return press follows the text, even when the text is empty.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = id;
        key.key.state = SDL_PRESSED;
        key.key.keysym.sym = SDLK_RETURN;
        key.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&key);
    };
    return input;
}

}  // namespace

int RunWindow(Game& game, const AppOptions& options, const std::vector<ScriptCommand>& script) {
    // Neither early return shuts video down again; that is left to the SDL_Quit in main.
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
    auto& rt = game.runtime();
    // Real sound in the window; without a device the silent backend stays.
    if (auto mixer = engine::CreateMixerAudioBackend()) rt.audio().SetBackend(std::move(mixer));
    int code = 0;
    if (!script.empty()) {
        // On this branch no ad overlay is installed here and --seconds is not consulted.
        code = PlayScript(game, options.dataDir, script, WindowInput(game, window));
    } else {
        // Advertisements are played through by hand in the window.
        host::InstallAdOverlay(game.host(), 5, IsRewardedPlacement);
        Uint64 last = SDL_GetPerformanceCounter();
        double played = 0;
        bool running = true;
        while (running) {
            running = PumpEvents(game, window);
            Uint64 now = SDL_GetPerformanceCounter();
            // The tick difference is divided as doubles and narrowed only at the end, so large
            // counter values do not cost the frame time its precision.
            float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
            last = now;
            dt = std::clamp(dt, 0.f, 0.1f);  // a stall must not jump the game ahead
            game.Step(dt);
            // Adds up the clamped steps, so --seconds measures game time: a two-second stall
            // counts as 0.1.
            played += dt;
            if (game.Ended()) running = false;
            if (options.seconds && played >= *options.seconds) running = false;
            // A target under 30, zero and negatives included, is paced as 30, which also keeps the
            // division below valid.
            int fps = std::max(rt.time().targetFrameRate, 30);
            Uint64 spent = SDL_GetPerformanceCounter() - now;
            // What is left of the frame after the work done since `now`. At 60 fps the frame is
            // 16.67 ms; if 5 ms are spent, 11.67 remain and the delay is 11.
            double budgetMs = 1000.0 / fps - 1000.0 * static_cast<double>(spent) / static_cast<double>(SDL_GetPerformanceFrequency());
            // An overrun makes the budget negative, which must not reach the unsigned cast.
            if (budgetMs > 1) SDL_Delay(static_cast<Uint32>(budgetMs));
        }
    }
    // The game outlives this function, so it has to let go of the renderer while the window it
    // draws to still exists.
    game.SetRenderer(nullptr);
    SDL_DestroyWindow(window);
    return code;
}

}  // namespace app
