#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as shipped: the encoded file (WAV) and what is known of it. The
// mixer backend decodes the bytes itself; the silent one needs only `length`.
struct AudioClip {
    std::string name;
    std::vector<uint8_t> bytes;
    int frequency = 0;
    int channels = 0;
    float length = 0;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Nullable: null (logged) when the bytes are not a readable WAV file.
AudioClipPtr DecodeAudioClip(std::vector<uint8_t> bytes, std::string name);

}  // namespace engine
