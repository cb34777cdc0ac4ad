/*
 * Builds the game around one engine runtime and one simulated host, and offers the controls that a
 * window, a script or a test drives it with. The constructor wires host, runtime and renderer
 * together through stage hooks; Boot then installs the store and loads the scene, and Step or
 * Advance moves time on. Input is queued and takes effect in a following Step. The end of the game
 * is a flag read from the host, so callers check Ended between frames.
 */
#include "app/Game.h"

#include <cmath>

#include "app/SimStore.h"
#include "framework/launch/GameLanuch.h"
#include "framework/panels/ToastType.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/GardenTools.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/host/Messages.h"
#include "platform/host/SimHostConfig.h"
#include "platform/render/SoftwareRenderer.h"
#include "sdk/controllers/PayController.h"

#ifndef QUEN_CONTENT_DIR
#define QUEN_CONTENT_DIR "content"
#endif
#ifndef QUEN_GENERATED_DIR
#define QUEN_GENERATED_DIR "build/content"
#endif

namespace app {

namespace {
// "This page is not available", in the player's language.
constexpr int kPageMissingText = 51008;
}  // namespace

std::vector<std::filesystem::path> Game::DefaultResourceRoots() {
    return {std::filesystem::path(QUEN_CONTENT_DIR) / "Resources", std::filesystem::path(QUEN_GENERATED_DIR) / "Resources"};
}

std::filesystem::path Game::DefaultHostConfigFile() { return std::filesystem::path(QUEN_CONTENT_DIR) / "SimHost" / "config.json"; }

// The order matters: the configuration file is applied to config_.host before SimHost is built
// from it, and the bridge points to the host before the runtime exists. The hooks capture `this`,
// which holds because a Game can be neither copied nor moved.
Game::Game(GameConfig config) : config_(std::move(config)) {
    if (!config_.hostConfigFile.empty()) host::LoadConfigFile(config_.hostConfigFile, config_.host);
    host_ = std::make_unique<host::SimHost>(config_.host);
    host_->pageMissing = [] { GardenTools::Instance().ShowToastTip(TZ::ToastType::LangID, kPageMissingText); };
    host::Bridge::Set(host_.get());
    engine::RuntimeOptions ro;
    ro.dataDir = config_.dataDir;
    ro.resourceRoots = config_.resourceRoots.empty() ? DefaultResourceRoots() : config_.resourceRoots;
    ro.streamingDir = std::filesystem::path(QUEN_GENERATED_DIR) / "StreamingAssets";
    ro.clock = config_.clock;
    ro.seed = config_.seed;
    ro.screenWidth = config_.width;
    ro.screenHeight = config_.height;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    // Drain comes after Tick, so messages the tick has posted need not wait for the next frame.
    runtime_->AddStageHook(engine::Stage::HostMessages, [this] {
        host_->Tick(runtime_->time().unscaledDeltaTime);
        host::Messages::Get().Drain();
    });
    // Render::External matches neither branch: renderer_ stays null, and Screenshot returns false,
    // until SetRenderer is called.
    if (config_.render == GameConfig::Render::Offscreen)
        SetRenderer(render::CreateOffscreenRenderer(config_.width, config_.height));
    else if (config_.render == GameConfig::Render::Null)
        SetRenderer(render::CreateNullRenderer());
}

// The runtime goes first, while the host and its bridge are still there for teardown code to use.
// The bridge is cleared before the members are destroyed, so it does not keep a pointer to a dead
// host.
Game::~Game() {
    runtime_.reset();
    // After the teardown, so what the last OnDestroy saved is stored too.
    TZ::LocalDataManager::Quit();
    host::Bridge::Set(nullptr);
}

// The old hook must go before a new one is added, or the scene would be drawn twice a frame.
// Passing null detaches rendering: renderHook_ stays 0, meaning no hook, and the frame reader
// stays cleared, so neither lambda can reach a null renderer_.
void Game::SetRenderer(std::unique_ptr<render::Renderer> renderer) {
    if (renderHook_) runtime_->RemoveStageHook(renderHook_);
    renderHook_ = 0;
    renderer_ = std::move(renderer);
    if (renderer_) renderHook_ = runtime_->AddStageHook(engine::Stage::Render, [this] { renderer_->Render(*runtime_); });
    // Captures at the end of the frame read the finished frame through the runtime.
    runtime_->SetFrameReader(nullptr);
    if (renderer_)
        runtime_->SetFrameReader([this](int x, int y, int w, int h, std::vector<uint32_t>& rgba) {
            return renderer_->ReadPixels(x, y, w, h, rgba);
        });
}

// The store is installed before the scene loads, so code that starts with the scene already finds
// it.
bool Game::Boot() {
    // The game's purchases go to the simulated store: a dialog in the window, scripted outcomes otherwise.
    TZ::PayController::Instance().Init(std::make_unique<SimStore>(config_.storeDialog));
    if (!runtime_->LoadScene(config_.scene)) return false;
    // --gm shows the debug entry, whatever the scene says.
    if (auto* launcher = TZ::GameLanuch::instance.get(); launcher && config_.gm) launcher->isGM = true;
    return true;
}

void Game::Step(float dt) { runtime_->Step(dt); }

long Game::FramesIn(double seconds, float dt) {
    // Whole frames; a remainder under a frame still gets one frame.
    if (seconds <= 0) return 0;
    // Rounds to the nearest frame: 1 second at 1.f/60.f divides to just under 60, which truncation
    // would turn into 59. A wait of 0.001 seconds rounds to 0 and is raised to 1. `dt` must be
    // above zero.
    return std::max(1L, std::lround(seconds / dt));
}

void Game::Advance(double seconds, float dt) {
    const long frames = FramesIn(seconds, dt);
    for (long i = 0; i < frames && !Ended(); ++i) Step(dt);
}

bool Game::Ended() const { return host_->exitRequested(); }

void Game::Quit() { runtime_->SetFocus(false); }

std::optional<engine::Vec2> Game::TapPoint(const std::string& path, std::string& error) {
    engine::Node* node = runtime_->Find(path);
    if (!node) {
        error = "no node at path " + path;
        return std::nullopt;
    }
    if (!node->activeInHierarchy()) {
        error = "node is not on screen (inactive): " + path;
        return std::nullopt;
    }
    auto c = node->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre: (100, 200) and (300, 260)
    // give (200, 230). Only this point is tested against the screen, edges included, so a node
    // partly outside still passes.
    engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
    const auto& screen = runtime_->screen();
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.width || centre.y > screen.height) {
        error = "node is not on screen: " + path;
        return std::nullopt;
    }
    return centre;
}

// The step between press and release puts them in separate frames. The point is found once, so the
// release lands where the press did even if the node moves or disappears in between.
bool Game::Tap(const std::string& path, float dt, std::string& error) {
    auto centre = TapPoint(path, error);
    if (!centre) return false;
    runtime_->input().Queue({engine::PointerEvent::Kind::Down, *centre, 0});
    Step(dt);
    runtime_->input().Queue({engine::PointerEvent::Kind::Up, *centre, 0});
    Step(dt);
    return true;
}

bool Game::Screenshot(const std::filesystem::path& file) {
    if (!renderer_) return false;
    return renderer_->SaveScreenshot(file);
}

void Game::SetFocus(bool hasFocus) { runtime_->SetFocus(hasFocus); }

}  // namespace app
