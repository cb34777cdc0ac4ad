#pragma once
#include <memory>

#include "platform/engine/audio/AudioBackend.h"

namespace engine {

// Nullable: null (logged) when no audio device can be opened; the caller
// keeps the silent backend then.
std::unique_ptr<AudioBackend> CreateMixerAudioBackend();

}  // namespace engine
