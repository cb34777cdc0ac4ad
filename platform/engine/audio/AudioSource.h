#pragma once
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"

namespace engine {

// Plays one clip at a time on the runtime's audio, plus any number of
// one-shots. Volume changes reach what is playing at once. Disabling or
// destroying the source stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;  // nullable

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays `clip` once over whatever plays, at volume × `volumeScale`.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

    void OnDisable() override { Stop(); }
    void Fields(engine::Fields& f) override;

private:
    float volume_ = 1;
    int voice_ = 0;
    std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
};

}  // namespace engine
