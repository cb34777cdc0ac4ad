/*
 * Plays clips through SDL_mixer. Play gets a decoded chunk from the cache, starts it on a free
 * channel and records a fresh voice id for that channel. The other per-voice calls turn the id
 * back into a channel with ChannelOf, so an id whose channel has since been reused is no longer
 * found and the call does nothing. The factory opens the audio subsystem and the device before
 * constructing the backend, and the destructor closes both.
 */
#include "platform/engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

class MixerAudioBackend final : public AudioBackend {
public:
    ~MixerAudioBackend() override {
        // Channels are halted first so that no chunk is freed while the mixer is reading it; the
        // device and the subsystem are closed after that.
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClipPtr& clip, float volume, bool loop) override {
        if (!clip) return 0;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return 0;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {  // every channel busy: grow the pool once
            // Called with -1, Mix_AllocateChannels only reports the current count, so a full pool
            // of 16 becomes 32.
            Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0) return 0;
        // Volume belongs to the channel and outlasts a voice, so it is set on every play;
        // otherwise the previous voice's level would carry over.
        Mix_Volume(channel, ToMixer(volume));
        if (channels_.size() <= static_cast<size_t>(channel)) channels_.resize(channel + 1);
        int id = nextVoice_++;
        // Overwriting the entry retires the id of the voice that used this channel before and lets
        // go of its clip.
        channels_[channel] = {id, clip};
        return id;
    }

    void Stop(int voice) override {
        if (int ch = ChannelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            // Releases the clip, so its chunk can be freed by a later ChunkOf once nobody else
            // holds it.
            channels_[ch] = {};
        }
    }

    void SetVolume(int voice, float volume) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixer(volume));
    }

    bool IsPlaying(int voice) const override {
        int ch = ChannelOf(voice);
        return ch >= 0 && Mix_Playing(ch);
    }

    void SetPaused(bool paused) override {
        if (paused) Mix_Pause(-1);
        else Mix_Resume(-1);
    }

private:
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        int voice = 0;
        AudioClipPtr clip;  // keeps the chunk's clip alive while it plays
    };

    // MIX_MAX_VOLUME is 128, so 0.5 gives 64.5, cut to 64. Values outside 0 to 1 are clamped.
    static int ToMixer(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

    int ChannelOf(int voice) const {
        // Entries without a voice hold id 0, so a search for 0 must not match them.
        for (size_t ch = 0; ch < channels_.size(); ++ch)
            if (channels_[ch].voice == voice && voice != 0) return static_cast<int>(ch);
        return -1;
    }

    // Decoded once per clip; chunks of clips nobody holds and nothing plays are freed.
    Mix_Chunk* ChunkOf(const AudioClipPtr& clip) {
        // The map is keyed by the clip's bare address, which does not keep the clip alive, so
        // expired entries are swept out before the lookup can meet them.
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            if (it->second.clip.expired() && !IsChunkPlaying(it->second.chunk)) {
                Mix_FreeChunk(it->second.chunk);
                it = chunks_.erase(it);
            } else {
                ++it;
            }
        }
        if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
        SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        // A failed decode is not cached, so the next Play of this clip tries again and logs again.
        if (!chunk) {
            LogWarning("cannot decode audio clip " + clip->name + ": " + Mix_GetError());
            return nullptr;
        }
        chunks_[clip.get()] = {clip, chunk};
        return chunk;
    }

    bool IsChunkPlaying(Mix_Chunk* chunk) const {
        // Mix_GetChunk can still return a channel's last chunk after it has ended, so Mix_Playing
        // has to be checked as well.
        for (size_t ch = 0; ch < channels_.size(); ++ch)
            if (Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == chunk) return true;
        return false;
    }

    std::map<const AudioClip*, Chunk> chunks_;
    std::vector<Channel> channels_;
    int nextVoice_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateMixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("no audio device: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(std::string("cannot open audio: ") + Mix_GetError());
        // No backend object exists yet to undo the subsystem start in its destructor, so it is
        // undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::make_unique<MixerAudioBackend>();
}

}  // namespace engine
