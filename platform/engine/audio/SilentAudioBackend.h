#pragma once
#include <functional>
#include <map>

#include "platform/engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing, but a voice reports playing for its clip's length (forever
// when looped), measured on the given clock, so code that waits for a sound
// to end behaves as with a device.
class SilentAudioBackend final : public AudioBackend {
public:
    explicit SilentAudioBackend(std::function<double()> now) : now_(std::move(now)) {}
    int Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    // The volume a voice plays at; -1 when it is not playing.
    float VolumeOf(int voice) const;

private:
    struct Voice {
        double start = 0;
        double length = 0;
        float volume = 1;
        bool loop = false;
    };
    std::function<double()> now_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine
