// Cold start: from launching the game binary on a fresh data folder to the
// home screen taking its first tap. The title screen and home screen waits
// are found once in-process (frames until each button takes a touch), then
// every iteration spawns the real binary with a script that waits those
// frames, taps the title, taps home's dress button and quits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Game.h"
#include "bench/support/GameProcess.h"
#include "framework/panels/PanelController.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/events/EventSystem.h"

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr int kMaxFrames = 600;
const std::string kTitleTap = "CanvasRoot/Canvas/StartPanel/bg";
const std::string kHomeTap = "CanvasRoot/Canvas/Main/down/dressBtn";

// True when a touch at the node's centre would reach it (or a child): it is
// on screen and nothing in front, a cover or a mask, takes the touch first.
bool TakesTouch(app::Game& game, const std::string& path) {
    engine::Node* node = game.runtime().Find(path);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!node || !node->activeInHierarchy() || !events) return false;
    auto c = node->GetWorldCorners();
    auto hits = events->RaycastAll((c[0] + c[2]) * 0.5f);
    if (hits.empty()) return false;
    for (engine::Node* n = hits.front().gameObject.get(); n; n = n->parent())
        if (n == node) return true;
    return false;
}

// Frames stepped until the node takes a touch; -1 when it never does.
int FramesUntilTouch(app::Game& game, const std::string& path) {
    for (int frames = 0; frames <= kMaxFrames; ++frames) {
        if (TakesTouch(game, path)) return frames;
        game.Step(kDt);
    }
    return -1;
}

struct Waits {
    int titleFrames = -1;
    int homeFrames = -1;
    bool homeTapOpened = false;
};

// The game as the binary plays it, on its own folder.
Waits PlayToHome(int width, int height) {
    bench::FreshFolder folder("coldstart-probe");
    app::GameConfig config;
    config.dataDir = folder.path();
    config.width = width;
    config.height = height;
    app::Game game(config);
    Waits w;
    if (!game.Boot()) return w;
    std::string error;
    w.titleFrames = FramesUntilTouch(game, kTitleTap);
    if (w.titleFrames < 0 || !game.Tap(kTitleTap, kDt, error)) return w;
    w.homeFrames = FramesUntilTouch(game, kHomeTap);
    if (w.homeFrames < 0 || !game.Tap(kHomeTap, kDt, error)) return w;
    // A first run's tutorial points at the dress button; its tap opens the dressing screen.
    game.Step(kDt);
    w.homeTapOpened = TZ::PanelController::Instance().Find("DressPanel") != nullptr ||
                      TZ::PanelController::Instance().IsOpening("DressPanel");
    return w;
}

// In a forked child: the game's singletons live once per process, and every
// probe (and every launch) must meet them fresh.
Waits FindWaits(int width, int height) {
    Waits w;
    int fds[2];
    if (::pipe(fds) != 0) return w;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        Waits found = PlayToHome(width, height);
        [[maybe_unused]] auto n = ::write(fds[1], &found, sizeof found);
        ::_exit(0);
    }
    ::close(fds[1]);
    if (pid > 0) {
        if (::read(fds[0], &w, sizeof w) != static_cast<ssize_t>(sizeof w)) w = Waits{};
        ::waitpid(pid, nullptr, 0);
    }
    ::close(fds[0]);
    return w;
}

std::string Seconds(int frames) { return std::to_string(frames * static_cast<double>(kDt)); }

void BM_ColdStartToHome(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const Waits w = FindWaits(width, height);
    if (!w.homeTapOpened) {
        state.SkipWithError("the home screen never took the dress button's tap");
        return;
    }
    bench::FreshFolder scriptFolder("coldstart-script");
    const auto script = scriptFolder.path() / "cold-start.txt";
    std::ofstream(script) << "wait " << Seconds(w.titleFrames) << "\ntap " << kTitleTap << "\nwait "
                          << Seconds(w.homeFrames) << "\ntap " << kHomeTap << "\nquit\n";
    bench::TimeScriptRuns(state, width, height, script);
    state.counters["title_frames"] = w.titleFrames;
    state.counters["home_frames"] = w.homeFrames;
}
BENCHMARK(BM_ColdStartToHome)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
