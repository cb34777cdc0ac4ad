/*
 * Checks names purely as text and joins the accepted ones to a root, so the file need not exist.
 */
#include "platform/engine/PathResolver.h"

#include <string>

#include "platform/engine/Log.h"

namespace engine {

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    // Checks whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
    // passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root, std::string_view name) {
    if (!IsSafeRelativeName(name)) {
        LogWarning("refused path outside its root: " + std::string(name));
        return std::nullopt;
    }
    // Joining an absolute path would replace the root entirely, so the check has to come first.
    return (root / std::filesystem::path(std::string(name))).lexically_normal();
}

}  // namespace engine
