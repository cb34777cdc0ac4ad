/*
 * Forwards one-shot playback to the current backend, unlooped, and loads clips by finding, reading
 * and decoding a resource file, with null as the result of the first step that fails.
 */
#include "platform/engine/audio/Audio.h"

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Resources.h"

namespace engine {

int Audio::PlayClipAtPoint(const AudioClipPtr& clip, Vec3 /*position*/, float volume) {
    return backend_->Play(clip, volume, false);
}

AudioClipPtr Audio::LoadFromResources(Resources& resources, const std::string& path) {
    auto file = resources.FindFile(path, {".wav", ".ogg"});
    if (!file) return nullptr;
    auto bytes = AtomicFile::Read(*file);
    if (!bytes) return nullptr;
    return DecodeAudioClip(std::vector<uint8_t>(bytes->begin(), bytes->end()), path);
}

}  // namespace engine
