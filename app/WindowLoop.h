#pragma once
#include <vector>

namespace app {

class Game;
struct AppOptions;
struct ScriptCommand;

// Opens the window and plays until it is closed (or --seconds have passed).
// With a script, the script plays the window instead, at fixed frames as fast
// as they draw: its taps and text go through the window's event queue, and
// the run ends with the script. Returns the process exit code; 1 when no
// window can be opened or the script fails.
int RunWindow(Game& game, const AppOptions& options, const std::vector<ScriptCommand>& script = {});

}  // namespace app
