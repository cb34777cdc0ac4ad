#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;     // run this much game time, then quit
    std::filesystem::path dataDir;     // saves and settings
    std::optional<uint64_t> seed;
    int width = 540;
    int height = 960;
    std::filesystem::path script;
    bool gm = false;                   // debug entry on the start screen
    bool help = false;                 // print the usage and stop
    bool version = false;              // print the version and stop
};

// The longest run or script wait asked for: one day of game time.
inline constexpr double kMaxSeconds = 24 * 60 * 60;
// A finite number of seconds from 0 to kMaxSeconds, the whole text.
bool ParseSeconds(const std::string& text, double& seconds);

// Nullable: none with `error` set on any unknown option or bad value.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
// The usage line and a line per option.
std::string UsageText();
// $XDG_DATA_HOME/quenbrook, else ~/.local/share/quenbrook.
std::filesystem::path DefaultDataDir();

}  // namespace app
