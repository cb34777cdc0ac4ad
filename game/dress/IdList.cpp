/*
 * Splits joined table text into parts and turns the parts into ids, dropping with a warning those
 * that do not parse.
 */
#include "game/dress/IdList.h"

#include <charconv>

#include "platform/engine/Log.h"

namespace IdList {

// Empty parts are kept: "a##b" gives "a", "", "b", and a trailing separator adds a final "".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::vector<int> ParseInts(const std::string& text, char separator) {
    std::vector<int> ids;
    for (const auto& part : Split(text, separator)) {
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check rejects partly numeric text: for "12x" parsing succeeds with 12 but stops
        // at the x. Empty parts and numbers too large for int fail through ec.
        if (ec != std::errc() || end != part.data() + part.size()) {
            engine::LogWarning("not an id: \"" + part + "\" in \"" + text + "\"");
            continue;
        }
        ids.push_back(value);
    }
    return ids;
}

}  // namespace IdList
