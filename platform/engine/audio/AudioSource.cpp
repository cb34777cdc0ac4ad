/*
 * Drives a main voice and a list of one-shot voices through the backend of Audio::Get(). The
 * source holds only voice ids, and asks the backend whether they still sound.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/audio/Audio.h"

namespace engine {

QUEN_REGISTER_COMPONENT(AudioSource, "AudioSource");

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    auto& backend = Audio::Get().backend();
    if (voice_) backend.SetVolume(voice_, volume_);
    // Each one-shot keeps its own scale, so one started at 0.5 goes to 0.4 when the source is set
    // to 0.8.
    for (auto [v, scale] : oneShots_) backend.SetVolume(v, volume_ * scale);
}

void AudioSource::Play() {
    auto& backend = Audio::Get().backend();
    // The old voice is stopped before its id is overwritten, as nothing could stop it afterwards.
    if (voice_) backend.Stop(voice_);
    voice_ = clip ? backend.Play(clip, volume_, loop) : 0;
}

void AudioSource::Stop() {
    auto& backend = Audio::Get().backend();
    if (voice_) backend.Stop(voice_);
    for (auto [v, scale] : oneShots_) backend.Stop(v);
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    auto& backend = Audio::Get().backend();
    if (voice_ && backend.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](auto& shot) { return backend.IsPlaying(shot.first); });
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    auto& backend = Audio::Get().backend();
    // Ended one-shots are dropped before a new one is added, which keeps the list from growing
    // with every shot.
    std::erase_if(oneShots_, [&](auto& shot) { return !backend.IsPlaying(shot.first); });
    if (int v = backend.Play(oneShot, volume_ * volumeScale, false)) oneShots_.emplace_back(v, volumeScale);
}

void AudioSource::Fields(engine::Fields& f) {
    f("volume", volume_);
    f("loop", loop);
}

}  // namespace engine
