#include "app/ScriptRunner.h"

#include <cstdio>

#include "app/Game.h"

namespace app {

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, std::string& error) {
    for (const auto& c : commands) {
        const std::string where = "script line " + std::to_string(c.line) + ": ";
        switch (c.kind) {
            case ScriptCommand::Kind::Tap:
                if (!game_.Tap(c.argument, dt_, error)) {
                    error = where + error;
                    return false;
                }
                break;
            case ScriptCommand::Kind::Wait: game_.Advance(c.seconds, dt_); break;
            case ScriptCommand::Kind::Focus:
                game_.SetFocus(c.focus);
                game_.Step(dt_);
                break;
            case ScriptCommand::Kind::Screenshot: {
                std::filesystem::path file = c.argument;
                if (file.is_relative()) file = shotDir_ / file;
                game_.Step(dt_);  // the frame being captured is a finished one
                if (!game_.Screenshot(file)) {
                    error = where + "could not write screenshot " + file.string();
                    return false;
                }
                std::printf("screenshot %s\n", file.string().c_str());
                break;
            }
            case ScriptCommand::Kind::Quit: return true;
        }
    }
    return true;
}

}  // namespace app
