#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace engine {
class Node;
class Runtime;
}  // namespace engine

namespace testing_support {

struct HarnessOptions {
    uint64_t seed = 7;
    int width = 540;
    int height = 960;
    host::SimHostSettings host{};
    // Read over `host` as the game reads it (app::Game::DefaultHostConfigFile()
    // is the shipped one); empty: `host` alone.
    std::filesystem::path hostConfigFile{};
    bool boot = true;                      // load the launch scene
    bool render = false;                   // offscreen pixels (slower); off = null renderer
    bool gm = false;                       // as `quenbrook --gm`
    std::string scene = "Scenes/Launch";
    // Content folders searched first, before the shipped content: a test
    // puts a changed copy of one file there.
    std::vector<std::filesystem::path> overlayRoots{};
    int64_t startUnixMs = 1767225600000;   // 2026-01-01 00:00 UTC
};

// The whole game headless, as a player drives it: in a fresh temporary data
// folder, with a fixed frame time, a fake clock, seeded random numbers and a
// SimHost. Log lines are captured for the test to read.
class GameHarness {
public:
    static constexpr float kDt = 1.f / 60.f;

    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    // Taps the node at `path`; fails the test when it is missing or off screen.
    void tap(const std::string& path);
    void advance(double seconds);
    void step(int frames = 1);
    void focus(bool hasFocus);
    // Nullable: null when the path does not exist.
    engine::Node* find(const std::string& path) const;

    app::Game& game() { return *game_; }
    engine::Runtime& runtime();
    host::SimHost& host() { return game_->host(); }
    engine::FakeClock& clock() { return *clock_; }
    engine::LogCapture& logs() { return logs_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Ends this run and starts a new one on the same data folder, as a
    // player quitting and coming back would.
    void restart();

private:
    void Start();
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    std::shared_ptr<engine::FakeClock> clock_;
    engine::LogCapture logs_;
    std::unique_ptr<app::Game> game_;
};

// A fresh temporary folder, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
