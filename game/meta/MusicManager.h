#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

// The background music and every sound effect, on the persistent object
// "MusicManager". Effects play on a pool of reused sources (at most
// `poolCount` idle ones kept); music, the character's voice and the pet have
// a source each. Volumes live in the settings store.
class MusicManager : public engine::Component {
public:
    // Nullable each: set once the component is awake (voice and pet on first use).
    engine::Ref<engine::AudioSource> musicAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> unusedSoundAudioSourceList;
    std::vector<engine::Ref<engine::AudioSource>> usedSoundAudioSourceList;
    engine::Ref<engine::AudioSource> MainRoleSound;
    engine::Ref<engine::AudioSource> PetSound;
    const float defalutVolume = 0.5f;
    float musicVolume = 1;
    float soundVolume = 1;
    const std::string musicVolumePrefs = "Varelta_IsMusic";
    const std::string soundVolumePrefs = "Varelta_IsSound";
    const size_t poolCount = 5;

    // The manager of the scene object "MusicManager" (made when missing).
    static MusicManager& Instance();

    void Awake() override;
    void Init();

    void PlayMusic(const std::string& path, bool isLoop);
    // Nullable: null (logged) when the clip is not in the bundles.
    engine::AudioClipPtr GetAudioClip(const std::string& path);
    // `func` (may be empty) runs once the effect has ended, or at once when
    // the clip is missing.
    void PlaySound(const std::string& path, std::function<void()> func = {});
    // `func` runs after `time` seconds.
    void PlayRoleSound(const std::string& path, float time, std::function<void()> func);
    void PlayPetSound(const std::string& path, bool loop);
    void StopPetSound();
    void Play3dSound(const std::string& path, engine::Vec3 position);

    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);
    void SetVolume(float music, float sound);
    void ChangeMusicSwitch(bool isShow);
    void ChangeSoundSwitch(bool isShow);
    float GetMusicVolume() const { return musicVolume; }
    float GetSoundVolume() const { return soundVolume; }

    // Pool steps.
    engine::AudioSource* AddAudioSource();
    engine::AudioSource* UnusedToUsed();
    void UsedToUnused(engine::AudioSource* source);
    engine::Routine WaitPlayEnd(engine::Ref<engine::AudioSource> source, std::function<void()> func);

private:
    static inline engine::Ref<MusicManager> instance;
    // Plays `path` on `source` once or looped at `volume`; false when missing.
    bool PlayOn(engine::AudioSource& source, const std::string& path, float volume, bool loop);
    engine::AudioSource& SourceOnce(engine::Ref<engine::AudioSource>& source);
};
