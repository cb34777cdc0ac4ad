// Music and effects in a started game: the effect pool, missing clips, the
// volumes in the settings store across a restart, and the touch sound.
#include <gtest/gtest.h>

#include "framework/save/SettingsStore.h"
#include "game/meta/MusicManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/game/dress/GameFixture.h"

namespace {

class MusicManagerTest : public dress_test::GameFixture {
protected:
    static MusicManager& music() { return MusicManager::Instance(); }
    // Counts the sources on the manager's node, whether they play, idle or carry the music, so the
    // total is the pool plus one.
    static size_t SourcesOnManager() { return music().node()->GetComponents<engine::AudioSource>().size(); }
};

TEST_F(MusicManagerTest, ManyEffectsAtOnceLeaveAtMostFiveIdleSources) {
    auto& h = Boot();
    EXPECT_EQ(music().node(), h.find("CanvasRoot/MusicManager"));
    int ended = 0;
    // No time passes between the calls, so no source comes free and each of the eight effects gets
    // its own.
    for (int i = 0; i < 8; ++i) music().PlaySound("heart1", [&] { ++ended; });
    EXPECT_EQ(music().usedSoundAudioSourceList.size(), 8u);
    EXPECT_TRUE(music().unusedSoundAudioSourceList.empty());
    // Five seconds outlast the clip. All eight sources finish and run their callbacks, five are
    // kept as idle ones and the other three are removed from the node.
    h.advance(5);
    EXPECT_EQ(ended, 8);
    EXPECT_TRUE(music().usedSoundAudioSourceList.empty());
    EXPECT_EQ(music().unusedSoundAudioSourceList.size(), 5u);
    EXPECT_EQ(SourcesOnManager(), 5u + 1u);  // the pool and the music source

    // The idle sources serve the next effects.
    music().PlaySound("Dress1");
    h.advance(5);
    EXPECT_EQ(SourcesOnManager(), 6u);
}

TEST_F(MusicManagerTest, MissingClipLogsGivesTheSourceBackAndStillEndsTheStep) {
    auto& h = Boot();
    bool ended = false;
    music().PlaySound("noSuchClip", [&] { ended = true; });
    // No frame has run since the call, so the callback was invoked inside PlaySound itself. A
    // caller waiting for the effect to end is therefore not left hanging by a missing clip.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Error, "音频在AssetsBundle中不存在,请检查音频资源--path：noSuchClip"));
    EXPECT_TRUE(music().usedSoundAudioSourceList.empty());
    EXPECT_EQ(music().unusedSoundAudioSourceList.size(), 1u);
}

TEST_F(MusicManagerTest, VolumesLiveInTheSettingsStoreAcrossARestart) {
    Boot();
    EXPECT_FLOAT_EQ(music().GetMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(music().GetSoundVolume(), 1.f);
    // Music and an effect are started first, so that the changes below have playing sources to act
    // on.
    music().PlayMusic("DressMusic", true);
    music().PlaySound("heart1");
    EXPECT_FLOAT_EQ(music().musicAudioSource->volume(), 0.5f);

    music().ChangeMusicSwitch(false);
    music().ChangeSoundVolume(0);
    EXPECT_FLOAT_EQ(music().musicAudioSource->volume(), 0.f);
    EXPECT_FLOAT_EQ(music().usedSoundAudioSourceList.front()->volume(), 0.f);  // muted while playing
    // The key holds the volume as a float and not a flag. The fallback of -1 tells a stored 0 from
    // a key that was not written.
    EXPECT_FLOAT_EQ(TZ::SettingsStore::Instance().GetFloat("Varelta_IsMusic", -1), 0.f);

    Restart();
    EXPECT_FLOAT_EQ(music().GetMusicVolume(), 0.f);
    EXPECT_FLOAT_EQ(music().GetSoundVolume(), 0.f);
    // The stored volumes are 0 by now, so switching on cannot reuse them: it brings back 0.5 for
    // music and 1 for effects, the same values a new player starts with.
    music().ChangeMusicSwitch(true);
    music().ChangeSoundSwitch(true);
    EXPECT_FLOAT_EQ(TZ::SettingsStore::Instance().GetFloat("Varelta_IsMusic", -1), 0.5f);
    EXPECT_FLOAT_EQ(TZ::SettingsStore::Instance().GetFloat("Varelta_IsSound", -1), 1.f);
}

TEST_F(MusicManagerTest, TouchesPlayTheClickSoundAndVoiceLinesEndOnTheirTimer) {
    auto& h = Boot();
    h.advance(0.5);
    h.tap("CanvasRoot/Canvas/StartPanel/bg");
    // An ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(music().usedSoundAudioSourceList.empty());
    EXPECT_EQ(music().usedSoundAudioSourceList.back()->clip->name, "clickSound");

    bool said = false;
    // The length passed in decides the end: nothing at 1.4 s, done by 1.6 s.
    music().PlayRoleSound("BodyClick", 1.5f, [&] { said = true; });
    h.advance(1.4);
    EXPECT_FALSE(said);
    h.advance(0.2);
    EXPECT_TRUE(said);
}

}  // namespace
