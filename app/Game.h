#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Math.h"
#include "platform/host/SimHost.h"
#include "platform/render/Renderer.h"

namespace engine {
class Runtime;
}

namespace app {

struct GameConfig {
    std::filesystem::path dataDir;
    std::vector<std::filesystem::path> resourceRoots;  // default: the shipped and generated content
    std::shared_ptr<engine::Clock> clock;              // default: system clock
    uint64_t seed = 12345;
    int width = 540;
    int height = 960;
    host::SimHostSettings host;
    // The publisher configuration the host answers ("shms", "cp", pages);
    // empty: only `host` as given.
    std::filesystem::path hostConfigFile;
    bool gm = false;
    enum class Render { Offscreen, Null, External } render = Render::Offscreen;
    std::string scene = "Scenes/Launch";
    // Purchases are confirmed in a dialog on screen; off, they take the
    // store's scripted outcome.
    bool storeDialog = false;
};

// The whole game on one runtime: what main() runs in a window or headless,
// and what the test harness drives.
class Game {
public:
    explicit Game(GameConfig config);
    ~Game();

    // Loads the launch scene. False when it is missing.
    bool Boot();
    void Step(float dt);
    // Steps whole frames of `dt` until `seconds` of game time have passed,
    // or until the game ended.
    void Advance(double seconds, float dt);
    // The game asked to end (its exit dialog's Quit).
    bool Ended() const;
    // The end of a run, however it ends: the save steps of a focus loss, so
    // the play times and the save file reach storage.
    void Quit();
    // The frames of `dt` that `seconds` take: whole frames, at least one for
    // any time above zero.
    static long FramesIn(double seconds, float dt);

    // Presses and releases the pointer at the centre of the node's on-screen
    // rect, one frame apart, through the event system. False with `error`
    // when the path is missing or the node is not on screen.
    bool Tap(const std::string& path, float dt, std::string& error);
    // Nullable: none with `error` when the path is missing or the node is not
    // on screen; else the centre of its on-screen rect (origin bottom-left).
    std::optional<engine::Vec2> TapPoint(const std::string& path, std::string& error);
    bool Screenshot(const std::filesystem::path& file);
    void SetFocus(bool hasFocus);

    engine::Runtime& runtime() { return *runtime_; }
    host::SimHost& host() { return *host_; }
    // Nullable: null when the game renders elsewhere (a window).
    render::Renderer* renderer() { return renderer_.get(); }
    void SetRenderer(std::unique_ptr<render::Renderer> renderer);
    const GameConfig& config() const { return config_; }

    static std::vector<std::filesystem::path> DefaultResourceRoots();
    // The configuration file shipped with the content.
    static std::filesystem::path DefaultHostConfigFile();

private:
    GameConfig config_;
    std::unique_ptr<host::SimHost> host_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<render::Renderer> renderer_;
    int renderHook_ = 0;
};

}  // namespace app
