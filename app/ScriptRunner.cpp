/*
 * Plays parsed script commands on a running game at a fixed frame time. Run turns each command
 * into input, a focus change or a capture, and passes every frame it needs through Frame, which
 * also notices that the game or the window has ended. Input goes through the callbacks in
 * ScriptInput, with defaults that write to the game's own queue. PlayScript wraps a run for the
 * command line and turns its result into an exit code.
 */
#include "app/ScriptRunner.h"

#include <cstdio>

#include "app/Game.h"
#include "platform/engine/Runtime.h"

namespace app {
namespace {
constexpr int kKeyReturn = 13;  // as the window queues it
}  // namespace

// Each missing callback gets its own default, so a caller may replace just one. The defaults hold
// a reference to the game's input, so the game must outlive the runner.
ScriptRunner::ScriptRunner(Game& game, std::filesystem::path shotDir, float dt, ScriptInput input)
    : game_(game), shotDir_(std::move(shotDir)), dt_(dt), input_(std::move(input)) {
    auto& in = game_.runtime().input();
    if (!input_.press)
        input_.press = [&in](engine::Vec2 at, bool down) {
            in.Queue({down ? engine::PointerEvent::Kind::Down : engine::PointerEvent::Kind::Up, at, 0});
        };
    if (!input_.type)
        input_.type = [&in](const std::string& text) {
            in.QueueText(text);
            in.QueueKeyDown(kKeyReturn);
        };
}

// False has two causes, a finished game or a closed window; Run tells them apart by asking Ended()
// again.
bool ScriptRunner::Frame() {
    if (game_.Ended()) return false;
    if (input_.beforeFrame && !input_.beforeFrame()) return false;
    game_.Step(dt_);
    return !game_.Ended();
}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, std::string& error) {
    for (const auto& c : commands) {
        const std::string where = "script line " + std::to_string(c.line) + ": ";
        bool going = true;
        switch (c.kind) {
            case ScriptCommand::Kind::Tap: {
                auto at = game_.TapPoint(c.argument, error);
                if (!at) {
                    error = where + error;
                    return false;
                }
                input_.press(*at, true);
                going = Frame();
                // The release is sent even if the press frame ended the run, so the pointer is not
                // left held down; only the second frame is skipped.
                input_.press(*at, false);
                going = going && Frame();
                break;
            }
            case ScriptCommand::Kind::Type:
                input_.type(c.argument);
                going = Frame();
                break;
            case ScriptCommand::Kind::Wait: {
                // "wait 1.5" at 1/60 gives 90 frames, and "wait 0" gives none.
                const long frames = Game::FramesIn(c.seconds, dt_);
                for (long i = 0; going && i < frames; ++i) going = Frame();
                break;
            }
            case ScriptCommand::Kind::Focus:
                game_.SetFocus(c.focus);
                going = Frame();
                break;
            case ScriptCommand::Kind::Screenshot: {
                std::filesystem::path file = c.argument;
                if (file.is_relative()) file = shotDir_ / file;
                going = Frame();  // the frame being captured is a finished one
                // Leaves the switch, not the loop, so the checks below decide how the run ended.
                if (!going) break;
                if (!game_.Screenshot(file)) {
                    error = where + "could not write screenshot " + file.string();
                    return false;
                }
                std::printf("screenshot %s\n", file.string().c_str());
                break;
            }
            case ScriptCommand::Kind::Quit: return true;
        }
        // Tested before the closed window, because a game that quit is a success and a closed
        // window is an error.
        if (!going && game_.Ended()) {
            // Quit in the game ends the script as its own quit does.
            std::printf("the game was quit at script line %d\n", c.line);
            return true;
        }
        if (!going) {
            error = where + "the window was closed";
            return false;
        }
    }
    return true;
}

int PlayScript(Game& game, const std::filesystem::path& dataDir, const std::vector<ScriptCommand>& script, ScriptInput input) {
    const auto shots = dataDir / "screenshots";
    std::printf("screenshots go to %s\n", shots.string().c_str());
    ScriptRunner runner(game, shots, kScriptDt, std::move(input));
    std::string error;
    if (runner.Run(script, error)) return 0;
    std::fprintf(stderr, "quenbrook: %s\n", error.c_str());
    return 1;
}

}  // namespace app
