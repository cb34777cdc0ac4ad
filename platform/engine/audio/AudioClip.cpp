/*
 * Checks WAV bytes by decoding them once, then keeps only the encoded form together with the
 * figures read from it.
 */
#include "platform/engine/audio/AudioClip.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace engine {

AudioClipPtr DecodeAudioClip(std::vector<uint8_t> bytes, std::string name) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length)) {
        LogWarning("cannot read audio clip " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_FreeWAV(samples);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->bytes = std::move(bytes);
    clip->frequency = spec.freq;
    clip->channels = spec.channels;
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // 16-bit stereo has 4-byte frames, so 176400 bytes at 44100 Hz make 44100 frames, or 1 second.
    // The guard avoids dividing by zero and leaves the length at 0.
    if (frameBytes > 0 && spec.freq > 0) clip->length = static_cast<float>(length / frameBytes) / static_cast<float>(spec.freq);
    return clip;
}

}  // namespace engine
