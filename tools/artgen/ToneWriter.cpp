/*
 * Each note becomes a run of int16 samples, an oscillator times a fade envelope, and a 44-byte WAV
 * header sized from those samples goes in front. An exception on the way, such as the one for a
 * missing `notes`, ends as text in `error`.
 */
#include "tools/artgen/ToneWriter.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tools {
namespace {

void PutLE(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<std::string> ToneWriter::Write(const nlohmann::json& sound, std::string& error) {
    try {
        const auto notes = sound.at("notes").get<std::vector<double>>();
        const double note = sound.value("note", 0.15);
        const bool triangle = sound.value("wave", "sine") == "triangle";
        const double volume = sound.value("volume", 0.3);
        const int rate = sound.value("rate", 22050);
        const int perNote = static_cast<int>(note * rate);
        // The default 0.15 s at 22050 gives 3307 samples and a fade of min(826, 220) = 220, about
        // 10 ms. The floor of 1 keeps the envelope from dividing by zero on very short notes.
        const int fade = std::max(1, std::min(perNote / 4, rate / 100));
        std::vector<int16_t> samples;
        for (double hz : notes)
            for (int i = 0; i < perNote; ++i) {
                const double phase = std::fmod(hz * i / rate, 1.0);
                // The triangle rises from -1 at phase 0 to 1 at phase 0.5 and falls back.
                double v = triangle ? 1 - 4 * std::fabs(phase - 0.5) : std::sin(2 * M_PI * phase);
                const double env = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(perNote - i) / fade});
                samples.push_back(static_cast<int16_t>(std::lround(v * env * volume * 32767)));
            }
        std::string out = "RIFF";
        const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        // The RIFF size counts what follows its own field: 4 + 24 + 8 header bytes, then the
        // samples.
        PutLE(out, 36 + dataBytes, 4);
        out += "WAVEfmt ";
        PutLE(out, 16, 4);
        PutLE(out, 1, 2);  // PCM
        PutLE(out, 1, 2);  // mono
        PutLE(out, rate, 4);
        PutLE(out, rate * 2, 4);
        PutLE(out, 2, 2);
        PutLE(out, 16, 2);
        out += "data";
        PutLE(out, dataBytes, 4);
        for (int16_t s : samples) PutLE(out, static_cast<uint16_t>(s), 2);
        return out;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace tools
