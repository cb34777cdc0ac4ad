#pragma once
#include <filesystem>
#include <string>

namespace app {

// Makes sure the data folder exists and takes a new file, so that nothing the
// player earns is silently lost. False with one line in `error` naming the
// folder and the reason.
bool PrepareDataFolder(const std::filesystem::path& dir, std::string& error);

}  // namespace app
