#pragma once
#include <vector>

namespace Kp::Extend {

// Mutes the game while an advertisement plays and puts the sound back as it
// was. One saved state: a second SoundMute before SoundOpen saves the
// already paused state.
class Sound {
public:
    static inline bool USE_AUDIO_LISTENER = true;
    static inline bool audioListennerPause = false;

    static void SoundMute();
    static void SoundOpen();
    static void SoundStatus();
};

}  // namespace Kp::Extend
