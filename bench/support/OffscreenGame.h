#pragma once
// The game booted in this process at 1080×1920 with the offscreen renderer,
// on a data folder of its own and a fake clock, for the benchmarks that time
// one screen's frames. The game's singletons outlive a game object, so a
// benchmark process boots one game and all its benchmarks share it.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/Game.h"
#include "platform/engine/Clock.h"

namespace bench {

constexpr float kFrame = 1.f / 60.f;

struct OffscreenGame {
    explicit OffscreenGame(const std::string& tag) {
        dataDir = std::filesystem::temp_directory_path() / ("quenbrook-bench-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        app::GameConfig config;
        config.dataDir = dataDir;
        config.clock = std::make_shared<engine::FakeClock>(1767225600000, 0);
        config.width = 1080;
        config.height = 1920;
        config.render = app::GameConfig::Render::Offscreen;
        game = std::make_unique<app::Game>(config);
        game->Boot();
        game->Advance(0.5, kFrame);
    }
    ~OffscreenGame() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    std::filesystem::path dataDir;
    std::unique_ptr<app::Game> game;
};

}  // namespace bench
