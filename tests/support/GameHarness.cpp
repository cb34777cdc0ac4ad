/*
 * Runs the game inside a test process on a temporary data folder and a fake clock, and steps it by
 * a fixed frame time. Start copies the options into a game config, builds the game and, when asked
 * to boot, runs one frame. The folder and the clock belong to the harness and not to the game, so
 * they outlive a restart.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "sdk/controllers/PayController.h"

namespace testing_support {
namespace {

std::filesystem::path MakeTempDir() {
    // The process id separates test processes running side by side, the counter separates folders
    // within one process.
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("quenbrook-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run is emptied first.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}

}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}
TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)), dataDir_(MakeTempDir()) {
    // Made here and not in Start, so a restarted game goes on from the time the test had reached.
    clock_ = std::make_shared<engine::FakeClock>(options_.startUnixMs, 0);
    Start();
}

GameHarness::~GameHarness() {
    // The game goes first, while its data folder still exists.
    game_.reset();
    // The run installed its store as the payment provider; the next test in
    // this process starts without one.
    TZ::PayController::SetInstance(nullptr);
    TZ::PayController::isInited = false;
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void GameHarness::Start() {
    app::GameConfig config;
    config.dataDir = dataDir_;
    config.clock = clock_;
    config.seed = options_.seed;
    config.width = options_.width;
    config.height = options_.height;
    config.host = options_.host;
    config.hostConfigFile = options_.hostConfigFile;
    config.scene = options_.scene;
    if (!options_.overlayRoots.empty()) {
        config.resourceRoots = options_.overlayRoots;
        // The shipped roots follow the overlays, so a file in an overlay is found first. Without
        // overlays the config keeps its own roots.
        for (auto& root : app::Game::DefaultResourceRoots()) config.resourceRoots.push_back(root);
    }
    config.gm = options_.gm;
    config.render = options_.render ? app::GameConfig::Render::Offscreen : app::GameConfig::Render::Null;
    game_ = std::make_unique<app::Game>(config);
    if (options_.boot) {
        // ASSERT_TRUE returns from this function on failure, so no frame is stepped after a failed
        // boot. It also requires the function to return void.
        ASSERT_TRUE(game_->Boot()) << "launch scene missing";
        step();
    }
}

void GameHarness::restart() {
    // Without this, Start would build the new game while the old one was still alive on the same
    // data folder.
    game_.reset();
    Start();
}

engine::Runtime& GameHarness::runtime() { return game_->runtime(); }

void GameHarness::tap(const std::string& path) {
    std::string error;
    EXPECT_TRUE(game_->Tap(path, kDt, error)) << error;
}

void GameHarness::advance(double seconds) { game_->Advance(seconds, kDt); }

void GameHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) game_->Step(kDt);
}

void GameHarness::focus(bool hasFocus) {
    game_->SetFocus(hasFocus);
    // One frame lets the game act on the change before the test looks.
    step();
}

engine::Node* GameHarness::find(const std::string& path) const { return game_->runtime().Find(path); }

}  // namespace testing_support
