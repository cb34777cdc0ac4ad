#pragma once

// The facade's run flags and the three play counters kept in the settings
// store. Flags start afresh at every launch.
struct HexloData {
    static inline int heroLvUpCount = 0;
    static inline bool isShowGameAds = false;    // the mini-video ad is on screen
    static inline bool isShowedGameAds = false;  // the mini-video ad opened once this run
    static inline bool isShowExit = false;
    static inline bool isPlayingMix = true;
    static inline bool isPlaying = false;        // the play-time counter runs
    static inline float playTime = 0;
    static inline int ClickCount = 2;
    static inline int ClickShowInsAdTimer = 0;
    static inline int IntervalShowInsAdTime = 0;
    static inline bool isOpenYSAD = false;       // a native ad is open
    static inline bool IsAddShareLisitener = false;
    static inline float PlayGameTime = 0;        // seconds since the last timed interstitial

    static int PlayGameType1Count();
    static void SetPlayGameType1Count(int value);
    static int PlayGameType2Count();
    static void SetPlayGameType2Count(int value);
    static int PlayGameType3Count();
    static void SetPlayGameType3Count(int value);

    // Back to the launch values (a new run in the same process).
    static void Reset();
};
