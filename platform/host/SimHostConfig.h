#pragma once
#include <filesystem>

namespace host {

struct SimHostSettings;

// The publisher configuration the simulated host answers, read from a JSON
// file a player or tester can edit: "shms" and "cp" (the game configuration),
// "Email" (the corgame value) and the addresses of the user agreement and
// privacy pages. A missing or unreadable file leaves `settings` as they are
// (the game's defaults) with one log line; a value of the wrong type or an
// unknown key is logged and skipped, the rest of the file stands.
void LoadConfigFile(const std::filesystem::path& file, SimHostSettings& settings);

}  // namespace host
