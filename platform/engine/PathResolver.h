#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Every path built from data (table fields, saved names, host answers) goes
// through here: only relative names that stay inside the root are accepted.
// Nullable: none (and a log line) for absolute names, "..", empty names or
// names with NUL or backslashes.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root, std::string_view name);
bool IsSafeRelativeName(std::string_view name);

}  // namespace engine
