#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tools {

// Writes a sound description as 16-bit mono WAV bytes:
//   {"notes": [hz, ...], "note": seconds, "wave": "sine"|"triangle",
//    "volume": 0..1, "rate": 22050}
// Each note fades in and out, so short effects click-free and a list of
// notes makes a quiet loop that joins end to start.
class ToneWriter {
public:
    // Nullable: none (with `error`) on a malformed description.
    static std::optional<std::string> Write(const nlohmann::json& sound, std::string& error);
};

}  // namespace tools
