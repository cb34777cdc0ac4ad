#pragma once
#include <functional>
#include <map>
#include <string>

#include "framework/utils/RepeatTimer.h"
#include "framework/utils/SingleTon.h"

// The global counters and flags of a play: play times, the one-second tick
// every clock of the game listens to, the interstitial cool-down, open and
// completion counters and the advertising test groups.
class GameData : public SingleTon<GameData> {
public:
    bool isShowPVXReward = true;
    int FalseAdberNum = 1;
    std::string UserChannel;
    double OnLineTime = 0;  // the statistics facade's run time
    int AllGameTime = 0;    // seconds played in all
    bool SignShowed = false;
    bool isCompletePK = false;
    bool isCompleteDress = false;
    bool isRewardAdsCom = false;
    bool isPareseed = false;
    int ExitGameID = 1;  // reason of the last leave; 6 = left to rate the app
    bool isAdPlayed = false;
    double phoneRom = 0;  // device memory in gigabytes
    std::string AndroidClass;  // the host class asked for "getPVXDeviceId" and "GetVersionCode"
    int ABTest = 1;
    int devicetype = 2;
    int OnlineTime = 0;  // seconds played, capped at 3600
    int AllADNum = 0;
    int insertTime = 60;  // seconds until an interstitial may show
    bool insertCanShow = false;
    int OnlineABType = 1;

    // Nullable: the shop's answer whether interstitials are removed; the
    // shop data installs it. Unset: they are not.
    std::function<bool()> isRemoveInterstitialAD;

    void Init();
    void TimeUp();

    // Counters: setting adds the value (callers pass 1) and saves at once.
    int SaveNum() const { return saveNum; }
    void SaveNum(int value) { AddCounter(saveNum, value, "Orvik_SaveNum"); }
    int OpenDressNum() const { return openDressNum; }
    void OpenDressNum(int value) { AddCounter(openDressNum, value, "Orvik_OpenDressNum"); }
    int OpenPKNum() const { return openPKNum; }
    void OpenPKNum(int value) { AddCounter(openPKNum, value, "Orvik_OpenPKNum"); }
    int ComPKNum() const { return comPKNum; }
    void ComPKNum(int value) { AddCounter(comPKNum, value, "Orvik_ComPKNum"); }

    // The callbacks are not used.
    bool CheckCanPlayInsertAd(const std::function<void()>& callback = nullptr);
    bool CheckCanPlayInsertAdWithoutTime(const std::function<void()>& callback = nullptr);
    int GetInsertCD() const { return 45; }
    int GetInsertCDForVideo() const { return 45; }
    int GetSwitchInsertAD() const { return 1; }
    bool GetIsCompliance() const { return true; }
    // The interstitial gate offer's thresholds; `flag` is 0 to 2.
    int GetInsertADNum(int flag) const;

    void SaveAllADNum();
    bool GetIsPareseed();
    std::map<std::string, std::string> GetDeviceData() const { return {}; }
    int GetOnlineABTest();

private:
    void AddCounter(int& counter, int value, const char* key);
    void SavePlayTimes();

    int saveNum = 0;
    int openDressNum = 0;
    int openPKNum = 0;
    int comPKNum = 0;
    TZ::RepeatTimer tick_;
};
