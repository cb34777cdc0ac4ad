/*
 * Reads and writes the play counters directly in the settings store, without a copy in memory, and
 * puts the run flags back to their starting values.
 */
#include "sdk/facade/HexloData.h"

#include "framework/save/SettingsStore.h"

namespace {
TZ::SettingsStore& Store() { return TZ::SettingsStore::Instance(); }
}  // namespace

// A counter that was never stored reads as 0.
int HexloData::PlayGameType1Count() { return Store().GetInt("PlayGameType1Count", 0); }
void HexloData::SetPlayGameType1Count(int value) { Store().SetInt("PlayGameType1Count", value); }
int HexloData::PlayGameType2Count() { return Store().GetInt("PlayGameType2Count", 0); }
void HexloData::SetPlayGameType2Count(int value) { Store().SetInt("PlayGameType2Count", value); }
int HexloData::PlayGameType3Count() { return Store().GetInt("PlayGameType3Count", 0); }
void HexloData::SetPlayGameType3Count(int value) { Store().SetInt("PlayGameType3Count", value); }

// These values must match the initialisers in the header, such as ClickCount 2 and isPlayingMix
// true. The stored play counters are left alone.
void HexloData::Reset() {
    heroLvUpCount = 0;
    isShowGameAds = false;
    isShowedGameAds = false;
    isShowExit = false;
    isPlayingMix = true;
    isPlaying = false;
    playTime = 0;
    ClickCount = 2;
    ClickShowInsAdTimer = 0;
    IntervalShowInsAdTime = 0;
    isOpenYSAD = false;
    IsAddShareLisitener = false;
    PlayGameTime = 0;
}
