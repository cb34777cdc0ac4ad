#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of a --script file.
struct ScriptCommand {
    enum class Kind { Tap, Type, Wait, Focus, Screenshot, Quit };
    Kind kind = Kind::Wait;
    std::string argument;  // path for tap, text for type, file for screenshot
    double seconds = 0;    // wait
    bool focus = true;     // focus gained / lost
    int line = 0;
};

// Lines: "tap PATH", "type TEXT" (into the field being edited, then
// Return), "wait SECONDS", "focus lost|gained", "screenshot FILE",
// "quit"; blank lines and lines starting with '#' are skipped.
// Nullable: none with `error` naming the line on any bad line.
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string& error);

// The script in `file`. Nullable: none with `error` set when the file is
// missing, is a folder, cannot be read or has a bad line.
std::optional<std::vector<ScriptCommand>> ReadScriptFile(const std::filesystem::path& file, std::string& error);

}  // namespace app
