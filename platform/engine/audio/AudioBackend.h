#pragma once
#include "platform/engine/audio/AudioClip.h"

namespace engine {

// Where sound goes: the SDL2_mixer device in a window run, silence headless.
// A voice is one playing clip; ids are never reused.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns the voice id, 0 when nothing could play.
    virtual int Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Pauses or resumes every voice at once (the listener's pause).
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace engine
