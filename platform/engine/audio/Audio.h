#pragma once
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/audio/AudioBackend.h"

namespace engine {

class Resources;

// The runtime's sound service: one backend (silent until the window run
// installs the mixer) and the one-shot playback that needs no source.
class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    AudioBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<AudioBackend> backend) {
        backend_ = std::move(backend);
        backend_->SetPaused(listenerPaused_);
    }

    // The audio listener's pause: while set, nothing is heard.
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) {
        listenerPaused_ = paused;
        backend_->SetPaused(paused);
    }

    // Plays a clip once; positional sound is not mixed, so the position only
    // documents where the sound belongs. Returns the voice id (0: nothing).
    int PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume = 1);

    // A clip shipped under Resources/ (".wav" or ".ogg"). Nullable: null when
    // missing or unreadable.
    static AudioClipPtr LoadFromResources(Resources& resources, const std::string& path);

    static Audio& Get();

private:
    std::unique_ptr<AudioBackend> backend_;
    bool listenerPaused_ = false;
};

}  // namespace engine
