/*
 * Reads a script text into a list of commands, checking each one fully before any is played.
 * ReadScriptFile loads the file and hands its text to ParseScript, which trims each line, splits
 * it into a verb and one argument, and fills only the fields that verb uses. The first bad line
 * discards the whole list, so a script with a mistake near its end does not run halfway.
 */
#include "app/Script.h"

#include <sstream>
#include <system_error>

#include "app/AppOptions.h"
#include "platform/engine/AtomicFile.h"

namespace app {
namespace {

// Dropping '\r' lets files with Windows line endings parse: getline leaves it at the end of each
// line, where "quit\r" would be an unknown verb.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string& error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so the number matches the line in
        // an editor.
        ++lineNo;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // Only the first blank separates: "type hello  world" gives the verb "type" and the
        // argument "hello  world", inner spaces kept. A '#' after the verb is likewise part of the
        // argument.
        size_t space = line.find_first_of(" \t");
        std::string verb = line.substr(0, space);
        std::string arg = space == std::string::npos ? "" : Trim(line.substr(space));
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why + ": \"" + line + "\"";
            return std::nullopt;
        };
        ScriptCommand c;
        c.line = lineNo;
        if (verb == "tap") {
            if (arg.empty()) return fail("tap needs a node path");
            c.kind = ScriptCommand::Kind::Tap;
            c.argument = arg;
        } else if (verb == "type") {
            if (arg.empty()) return fail("type needs a text");
            c.kind = ScriptCommand::Kind::Type;
            c.argument = arg;
        } else if (verb == "wait") {
            double s = 0;
            // No test for an empty argument is needed, as ParseSeconds rejects empty text.
            if (!ParseSeconds(arg, s)) return fail("wait needs a number of seconds from 0 to 86400");
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = s;
        } else if (verb == "focus") {
            if (arg != "lost" && arg != "gained") return fail("focus takes lost or gained");
            c.kind = ScriptCommand::Kind::Focus;
            c.focus = arg == "gained";
        } else if (verb == "screenshot") {
            if (arg.empty()) return fail("screenshot needs a file name");
            c.kind = ScriptCommand::Kind::Screenshot;
            c.argument = arg;
        } else if (verb == "quit") {
            if (!arg.empty()) return fail("quit takes nothing");
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command \"" + verb + "\"");
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::optional<std::vector<ScriptCommand>> ReadScriptFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // The `ec` overload reports a failed lookup as false instead of throwing; the folder test
    // afterwards only picks the message.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "cannot read script " + file.string() +
                (std::filesystem::is_directory(file, ec) ? ": it is a folder" : ": no such file");
        return std::nullopt;
    }
    auto text = engine::AtomicFile::Read(file);
    if (!text) {
        error = "cannot read script " + file.string();
        return std::nullopt;
    }
    // An empty file gives an empty list, which is a valid script.
    return ParseScript(*text, error);
}

}  // namespace app
