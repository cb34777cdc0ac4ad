#pragma once

namespace app {

class Game;
struct AppOptions;

// Opens the window and plays until it is closed (or --seconds have passed).
// Returns the process exit code; 1 when no window can be opened.
int RunWindow(Game& game, const AppOptions& options);

}  // namespace app
