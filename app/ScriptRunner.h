#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/Script.h"

namespace app {

class Game;

// Plays script commands on a game with a fixed frame time. Relative
// screenshot files go into `shotDir`.
class ScriptRunner {
public:
    ScriptRunner(Game& game, std::filesystem::path shotDir, float dt) : game_(game), shotDir_(std::move(shotDir)), dt_(dt) {}
    // False with `error` at the first command that fails.
    bool Run(const std::vector<ScriptCommand>& commands, std::string& error);

private:
    Game& game_;
    std::filesystem::path shotDir_;
    float dt_;
};

}  // namespace app
