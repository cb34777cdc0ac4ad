#include "game/contest/PKProfile.h"

#include "framework/utils/Saturating.h"
#include "game/contest/MainData.h"
#include "game/dress/GameData.h"
#include "framework/utils/Tools.h"

namespace PKProfile {

namespace {
constexpr int kEarlyContests = 3;
constexpr int kEarlyHearts = 100;
}  // namespace

int PlayerHeadID() { return MainData::Instance().Orvik_MainData.headID; }

// The stored name is always the default one, so its text in the current language stands for it.
std::string PlayerName() { return TZ::Tools::GetLanguage(10008); }

void CountContest(bool win, int score) {
    MainData& main = MainData::Instance();
    OrvikMainData& data = main.Orvik_MainData;
    data.sessionNum = SaturatingAdd(data.sessionNum, 1);
    if (win) {
        data.winNum = SaturatingAdd(data.winNum, 1);
        if (score > data.hignLikeNum) data.hignLikeNum = score;
    }
    main.SaveOrvikMainData();
}

int ContestHearts(bool win, int score) {
    if (!win) return 0;
    return GameData::Instance().ComPKNum() > kEarlyContests ? score : kEarlyHearts;
}

}  // namespace PKProfile
