/*
 * Plays clips through an AudioSource on the silent backend, where a sound is only a length and a
 * volume, and steps frames to see when it ends. Sounds are looked up in the backend by number,
 * counted from 1 in the order they start.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/SilentAudioBackend.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

engine::AudioClipPtr Clip(float seconds) {
    // No samples are filled in; the length is all these tests need.
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->length = seconds;
    return clip;
}

class AudioSourceTest : public ::testing::Test, protected enginetest::RuntimeFixture {
protected:
    AudioSourceTest() {
        node = engine::Node::Create("MusicManager");
        source = node->AddComponent<engine::AudioSource>();
    }
    // The cast to a reference throws std::bad_cast if the runtime was set up with another backend.
    engine::SilentAudioBackend& silent() { return dynamic_cast<engine::SilentAudioBackend&>(runtime->audio().backend()); }
    engine::Node* node;
    engine::AudioSource* source;
};

TEST_F(AudioSourceTest, SilentSourcePlaysForTheClipsLength) {
    source->clip = Clip(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 29 frames are 0.483 s and 31 are 0.517 s, either side of the clip's half second.
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    source->clip = Clip(0.1f);
    source->loop = true;
    source->Play();
    Step(60);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeReachesWhatPlaysAtOnce) {
    source->clip = Clip(5);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(Clip(5), 0.5f);
    source->SetVolume(0.f);
    EXPECT_EQ(silent().VolumeOf(1), 0.f);
    source->SetVolume(1.f);
    EXPECT_EQ(silent().VolumeOf(1), 1.f);
    // The one-shot's own 0.5 multiplies the source volume of 1.
    EXPECT_EQ(silent().VolumeOf(2), 0.5f);
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndDestroyStops) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(Clip(1));
    EXPECT_TRUE(source->isPlaying());
    runtime->Destroy(node);
    Step();
    // The one-shot is number 1, since Play without a clip took none.
    EXPECT_FALSE(silent().IsPlaying(1));
    EXPECT_EQ(runtime->audio().PlayClipAtPoint(nullptr, {}), 0);
}

}  // namespace
