/*
 * Turns the command-line arguments into an AppOptions value and supplies the help text and the
 * default data folder. ParseOptions walks the arguments once from left to right, starting from the
 * struct's defaults, and passes numeric values to small helpers that accept the whole text or
 * fail. The first bad argument ends the parse with a message in `error`, so a caller gets a full
 * set of options or none. Nothing here prints or exits: help and version are flags for the caller
 * to act on.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

// from_chars stops at the first character it cannot use, so `ptr == end` is what rejects "12x";
// "", " 12" and "+12" fail too, as does a value too large for T. On "12x" `out` has already become
// 12 although the result is false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "540x960" splits at the first x into 540 and 960; in "540x960x2" the second part is "960x2",
// which fails. `w` and `h` are written before the range test, so after a false result they may
// hold rejected values.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
           h <= 8192;
}

}  // namespace

bool ParseSeconds(const std::string& text, double& seconds) {
    double s = 0;
    // from_chars also reads "nan" and "inf". A NaN would slip past both comparisons, since each is
    // false for it, hence the isfinite test.
    if (!ParseNumber(text, s) || !std::isfinite(s) || s < 0 || s > kMaxSeconds) return false;
    seconds = s;
    return true;
}

std::string UsageText() {
    return "usage: quenbrook [--headless] [--seconds N] [--data DIR] [--seed N] [--size WxH] [--script FILE] [--gm]\n"
           "  --headless     run without a window (for scripts and tests)\n"
           "  --seconds N    play N seconds of game time, then quit (0 to 86400)\n"
           "  --data DIR     folder of saves and settings (default $XDG_DATA_HOME/quenbrook)\n"
           "  --seed N       seed of the game's random numbers\n"
           "  --size WxH     window or screen size in pixels (default 540x960)\n"
           "  --script FILE  play the commands of FILE (tap, type, wait, focus, screenshot, quit)\n"
           "  --gm           show the debug entry on the start screen\n"
           "  --help         print this help and exit\n"
           "  --version      print the game's version and exit\n"
           "The publisher configuration (\"shms\", \"cp\", pages) is read from SimHost/config.json in the content folder.\n";
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the folder would become relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quenbrook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quenbrook";
    return std::filesystem::current_path() / "quenbrook-data";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    o.dataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Taking a value advances `i`, so the loop does not read that argument again as an option.
        // `a` was bound before the step and still names the option in messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--gm") o.gm = true;
        else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, s)) {
                error = "--seconds needs a number of seconds from 0 to 86400, got \"" + v + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--data") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--data needs a folder";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed needs a whole number, got \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--size needs WxH (64 to 8192 each), got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
