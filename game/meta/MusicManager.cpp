/*
 * Plays the game's music, effects and voices through audio sources attached to one persistent
 * node. Instance finds or makes the component there, and Awake gives it the music source and the
 * saved volumes. PlayOn is the common step that loads a clip and starts a source. An effect
 * borrows a source from the unused list, and WaitPlayEnd hands it back when playback stops. The
 * volume fields are read at the start of each such playback, so a change also reaches sounds
 * started later.
 */
#include "game/meta/MusicManager.h"

#include <algorithm>

#include "framework/save/EaseUse.h"
#include "framework/save/SettingsStore.h"
#include "framework/ui/ClickEffect.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"

QUEN_REGISTER_COMPONENT(MusicManager, "MusicManager");

namespace {

constexpr const char* kObjectName = "MusicManager";

// The touch effect's click sound plays through the manager.
const bool kClickSoundWired = [] {
    // Runs during static initialization. Instance is called inside the inner lambda, so the scene
    // is first searched when a click sounds, not while the program is still loading.
    ClickEffect::playSound = [](const std::string& name) { MusicManager::Instance().PlaySound(name); };
    return true;
}();

// Depth-first search that tests the node before its children, so the first match in tree order
// wins. `node` must not be null.
engine::Node* FindNamed(engine::Node* node, const std::string& name) {
    if (node->name() == name) return node;
    for (auto& child : node->children())
        if (auto* found = FindNamed(child.get(), name)) return found;
    return nullptr;
}

engine::Node* FindSceneObject(const std::string& name) {
    for (auto& root : engine::Runtime::Current().roots())
        if (auto* found = FindNamed(root.get(), name)) return found;
    return nullptr;
}

TZ::SettingsStore& Prefs() { return TZ::SettingsStore::Instance(); }

}  // namespace

MusicManager& MusicManager::Instance() {
    if (!instance) {
        // A manager already placed in the scene is preferred to a new node. A node that has the
        // name but lacks the component gets one added, so both cases end with a single usable
        // manager.
        engine::Node* node = FindSceneObject(kObjectName);
        if (!node) node = engine::Node::Create(kObjectName);
        MusicManager* manager = node->GetComponent<MusicManager>();
        if (!manager) manager = node->AddComponent<MusicManager>();
        instance = engine::Ref<MusicManager>(manager);
    }
    return *instance;
}

void MusicManager::Awake() {
    musicAudioSource = engine::Ref<engine::AudioSource>(node()->AddComponent<engine::AudioSource>());
    // The sources are components of this node, so keeping it across scene loads keeps music and
    // pooled effects too.
    engine::Runtime::Current().DontDestroyOnLoad(node());
    Init();
}

void MusicManager::Init() {
    // With nothing saved, music starts at 0.5 while effects keep the field's initial 1.
    musicVolume = defalutVolume;
    if (Prefs().HasKey(musicVolumePrefs)) musicVolume = Prefs().GetFloat(musicVolumePrefs, defalutVolume);
    if (Prefs().HasKey(soundVolumePrefs)) soundVolume = Prefs().GetFloat(soundVolumePrefs, 1);
}

engine::AudioClipPtr MusicManager::GetAudioClip(const std::string& path) {
    engine::AudioClipPtr clip = EaseUse::LoadSprite<engine::AudioClip>(path);
    if (!clip) engine::LogError("音频在AssetsBundle中不存在,请检查音频资源--path：" + path);
    return clip;
}

bool MusicManager::PlayOn(engine::AudioSource& source, const std::string& path, float volume, bool loop) {
    // The source is stopped before its clip is swapped. When the clip is missing, the source stays
    // silent with a null clip instead of continuing the previous sound.
    source.Stop();
    source.clip = GetAudioClip(path);
    source.loop = loop;
    source.SetVolume(volume);
    if (!source.clip) return false;
    source.Play();
    return true;
}

// Takes the field by reference so that a source made on first use is stored in it. Later calls get
// the same source, which means a new sound on it cuts off the one before.
engine::AudioSource& MusicManager::SourceOnce(engine::Ref<engine::AudioSource>& source) {
    if (!source) source = engine::Ref<engine::AudioSource>(node()->AddComponent<engine::AudioSource>());
    return *source;
}

void MusicManager::PlayMusic(const std::string& path, bool isLoop) { PlayOn(SourceOnce(musicAudioSource), path, musicVolume, isLoop); }

void MusicManager::PlaySound(const std::string& path, std::function<void()> func) {
    // AddAudioSource puts its new source into the unused list, so UnusedToUsed below has one to
    // take.
    if (unusedSoundAudioSourceList.empty()) AddAudioSource();
    engine::AudioSource* source = UnusedToUsed();
    if (!source || !PlayOn(*source, path, soundVolume, false)) {
        // A missing clip gives its source back and still ends the caller's step.
        UsedToUnused(source);
        if (func) func();
        return;
    }
    // The coroutine gets its own Ref, which lets it notice a source destroyed while it waits.
    StartRoutine(WaitPlayEnd(engine::Ref<engine::AudioSource>(source), std::move(func)));
}

void MusicManager::PlayRoleSound(const std::string& path, float time, std::function<void()> func) {
    // The result is ignored on purpose of timing: `func` follows `time`, whether or not the clip
    // was found.
    PlayOn(SourceOnce(MainRoleSound), path, soundVolume, false);
    // The manager's own scale tween serves as the timer of the line.
    tween::DOKill(node());
    tween::DOScaleX(node(), 1, time)->OnComplete([func = std::move(func)] {
        if (func) func();
    });
}

void MusicManager::PlayPetSound(const std::string& path, bool loop) { PlayOn(SourceOnce(PetSound), path, soundVolume, loop); }

void MusicManager::StopPetSound() {
    if (PetSound) PetSound->Stop();
}

void MusicManager::Play3dSound(const std::string& path, engine::Vec3 position) {
    if (auto clip = GetAudioClip(path)) engine::Runtime::Current().audio().PlayClipAtPoint(clip, position);
}

void MusicManager::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    if (musicAudioSource) musicAudioSource->SetVolume(volume);
    Prefs().SetFloat(musicVolumePrefs, volume);
}

void MusicManager::ChangeSoundVolume(float volume) {
    soundVolume = volume;
    // Both lists are covered, so effects already playing change at once and idle sources do not
    // keep an old level.
    for (auto* list : {&unusedSoundAudioSourceList, &usedSoundAudioSourceList})
        for (auto& source : *list)
            if (source) source->SetVolume(volume);
    Prefs().SetFloat(soundVolumePrefs, volume);
}

void MusicManager::SetVolume(float music, float sound) {
    ChangeMusicVolume(music);
    ChangeSoundVolume(sound);
}

// Switching on restores the default, not the level before switching off: 0.8 becomes 0 and then
// 0.5. The value is saved each time.
void MusicManager::ChangeMusicSwitch(bool isShow) { ChangeMusicVolume(isShow ? defalutVolume : 0); }

void MusicManager::ChangeSoundSwitch(bool isShow) { ChangeSoundVolume(isShow ? 1 : 0); }

// With idle sources present this lends one out, moving it to the used list. Otherwise the new
// source is left in the unused list, and the caller still has to take it with UnusedToUsed.
engine::AudioSource* MusicManager::AddAudioSource() {
    if (!unusedSoundAudioSourceList.empty()) return UnusedToUsed();
    auto* source = node()->AddComponent<engine::AudioSource>();
    unusedSoundAudioSourceList.emplace_back(source);
    return source;
}

engine::AudioSource* MusicManager::UnusedToUsed() {
    if (unusedSoundAudioSourceList.empty()) return nullptr;
    // Taken from the front while returned sources join at the back, so the longest idle one is
    // used first.
    engine::Ref<engine::AudioSource> source = unusedSoundAudioSourceList.front();
    unusedSoundAudioSourceList.erase(unusedSoundAudioSourceList.begin());
    usedSoundAudioSourceList.push_back(source);
    return source.get();
}

void MusicManager::UsedToUnused(engine::AudioSource* source) {
    auto same = [source](const engine::Ref<engine::AudioSource>& r) { return r.get() == source; };
    // Runs before the null test: with a null `source` it clears used entries whose source no
    // longer exists.
    std::erase_if(usedSoundAudioSourceList, same);
    if (!source) return;
    // Caps the idle sources, not the playing ones. If seven effects overlap and then end, five
    // sources are kept and the last two returned are destroyed.
    if (unusedSoundAudioSourceList.size() >= poolCount) {
        source->clip = nullptr;
        engine::Runtime::Current().Destroy(source);
        return;
    }
    // A source listed twice would be lent to two effects at once, the second cutting off the
    // first.
    if (std::none_of(unusedSoundAudioSourceList.begin(), unusedSoundAudioSourceList.end(), same))
        unusedSoundAudioSourceList.emplace_back(source);
}

engine::Routine MusicManager::WaitPlayEnd(engine::Ref<engine::AudioSource> source, std::function<void()> func) {
    while (source && source->isPlaying()) co_await engine::NextFrame();
    // The source goes back before `func` runs, so a sound started from `func` can already reuse
    // it. If the source was destroyed, the loop ends as well and `func` is still called.
    UsedToUnused(source.get());
    if (func) func();
}
