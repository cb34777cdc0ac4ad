#pragma once
#include <vector>

namespace engine {
class AudioSource;
}

namespace Kp::Extend {

// Mutes the game while an advertisement plays and puts the sound back as it
// was. One saved state: a second SoundMute before SoundOpen saves the
// already paused state.
class Sound {
public:
    static inline bool USE_AUDIO_LISTENER = true;
    static inline bool audioListennerPause = false;
    // Sources muted one by one; the listener does the muting, so it stays empty.
    static inline std::vector<engine::AudioSource*> audioSources;

    static void SoundMute();
    static void SoundOpen();
    static void SoundStatus();
};

}  // namespace Kp::Extend
