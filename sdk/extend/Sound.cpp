#include "sdk/extend/Sound.h"

#include "platform/engine/audio/Audio.h"
#include "sdk/core/CoreManager.h"

namespace Kp::Extend {
namespace {

void SoundLog(const std::string& msg) {
    if (auto* core = CoreManager::Instance()) core->Log("Sound", msg);
}

}  // namespace

void Sound::SoundMute() {
    SoundLog("Sound 保存打开广告前，音效状态");
    auto& audio = engine::Audio::Get();
    audioListennerPause = audio.listenerPaused();
    audio.SetListenerPaused(true);
}

void Sound::SoundOpen() {
    SoundLog("Sound 恢复打开广告前，音效状态");
    engine::Audio::Get().SetListenerPaused(audioListennerPause);
}

void Sound::SoundStatus() {
    SoundLog("Sound 保存当前，音效状态");
    audioListennerPause = engine::Audio::Get().listenerPaused();
}

}  // namespace Kp::Extend
