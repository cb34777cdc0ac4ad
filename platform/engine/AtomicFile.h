#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file behind: write a
// temporary beside the target, flush it to disk, then rename over the target.
class AtomicFile {
public:
    // Temporary files end with this suffix; folder listings skip them.
    static constexpr std::string_view kTempSuffix = ".tmp~";

    // False (with a log line) when any step fails; the old file is untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // Nullable: none when the file is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    static bool IsTemporary(const std::filesystem::path& path);
    // Moves an unreadable file out of the way under a name no earlier copy
    // holds: "<name><suffix>", then "<name>.2<suffix>", ".3" and so on, so
    // every set-aside copy is kept. Nullable: none when the move failed.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view suffix);

    // Test seam: called with the number of bytes written so far; returning
    // true simulates the process dying at that point (the write stops there).
    static void SetCrashHook(std::function<bool(size_t)> hook);
};

}  // namespace engine
