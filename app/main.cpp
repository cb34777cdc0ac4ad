// quenbrook: the game in a window, or headless for scripts and tests.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "framework/ui/CurrentBundleVersion.h"
#include "app/WindowLoop.h"
#include "framework/utils/DesktopUrlOpener.h"

int main(int argc, char** argv) {
    // Progress lines reach a pipe as they happen, not at exit: whoever watches
    // a scripted run (or kills it) sees every line printed before.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "quenbrook: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("quenbrook %s\n", CurrentBundleVersion::version);
        return 0;
    }
    std::vector<app::ScriptCommand> script;
    if (!options->script.empty()) {
        auto parsed = app::ReadScriptFile(options->script, error);
        if (!parsed) {
            std::fprintf(stderr, "quenbrook: %s\n", error.c_str());
            return 2;
        }
        script = std::move(*parsed);
    }
    if (!app::PrepareDataFolder(options->dataDir, error)) {
        std::fprintf(stderr, "quenbrook: %s\n", error.c_str());
        return 1;
    }

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(0);
    app::GameConfig config;
    config.dataDir = options->dataDir;
    config.width = options->width;
    config.height = options->height;
    config.gm = options->gm;
    config.hostConfigFile = app::Game::DefaultHostConfigFile();
    if (options->seed) config.seed = *options->seed;
    config.render = options->headless ? app::GameConfig::Render::Offscreen : app::GameConfig::Render::External;
    // A script plays the window without a hand to answer the store's dialog.
    config.storeDialog = !options->headless && script.empty();
    int code = 0;
    {
        app::Game game(config);
        if (!game.Boot()) {
            std::fprintf(stderr, "quenbrook: the launch scene is missing\n");
            return 1;
        }
        if (options->headless) {
            if (!script.empty()) code = app::PlayScript(game, options->dataDir, script);
            if (options->seconds) game.Advance(*options->seconds, app::kScriptDt);
        } else {
            // Links open in the desktop's browser; headless runs only record them.
            game.host().SetHandler("OpenURL", [](const std::vector<host::Value>& args) {
                if (!args.empty())
                    if (auto* url = std::get_if<std::string>(&args[0])) TZ::DesktopUrlOpener::Open(*url);
                return host::Value{};
            });
            code = app::RunWindow(game, *options, script);
        }
        game.Quit();
    }
    SDL_Quit();
    return code;
}
