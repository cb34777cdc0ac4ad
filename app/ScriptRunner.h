#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/engine/Math.h"

namespace app {

class Game;

// Where a script's input goes. Left empty, straight into the game's input;
// a window sends it through its own event queue, as a player's would come.
struct ScriptInput {
    // Before each frame; false ends the run (the window was closed).
    std::function<bool()> beforeFrame;
    // A pointer press (down) or release at a screen point, origin bottom-left.
    std::function<void(engine::Vec2 at, bool down)> press;
    // Text typed, then the Return key.
    std::function<void(const std::string& text)> type;
};

// The frame time scripts play at.
inline constexpr float kScriptDt = 1.f / 60.f;

// Plays script commands on a game with a fixed frame time. Relative
// screenshot files go into `shotDir`.
class ScriptRunner {
public:
    ScriptRunner(Game& game, std::filesystem::path shotDir, float dt, ScriptInput input = {});
    // False with `error` at the first command that fails.
    bool Run(const std::vector<ScriptCommand>& commands, std::string& error);

private:
    bool Frame();
    Game& game_;
    std::filesystem::path shotDir_;
    float dt_;
    ScriptInput input_;
};

// A --script run: plays `script` on `game` at kScriptDt, screenshots under
// `dataDir`/screenshots (printed first). The exit code: 0, or 1 with the
// failing line on stderr.
int PlayScript(Game& game, const std::filesystem::path& dataDir, const std::vector<ScriptCommand>& script,
               ScriptInput input = {});

}  // namespace app
