/*
 * Imitates playback by storing each voice's start time and comparing the clock with its clip's
 * length when asked.
 */
#include "platform/engine/audio/SilentAudioBackend.h"

namespace engine {

int SilentAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    int id = nextVoice_++;
    voices_[id] = {now_(), clip->length, volume, loop};
    return id;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // A 2-second clip started at 10 still plays at 11.9 and has ended at 12, unless it loops.
    return it->second.loop || now_() - it->second.start < it->second.length;
}

float SilentAudioBackend::VolumeOf(int voice) const {
    // IsPlaying is true only for a voice in the map, so at() cannot throw here.
    return IsPlaying(voice) ? voices_.at(voice).volume : -1.f;
}

}  // namespace engine
