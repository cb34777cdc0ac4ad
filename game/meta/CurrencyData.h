#pragma once
#include <string>
#include <vector>

#include "framework/utils/SingleTon.h"

// The player's gold and hearts, the heart total the growth road last showed,
// and a contest reward waiting to be rolled up on screen piece by piece
// before it is committed. Stored values are saved at once; the pending
// amounts live in memory only.
class CurrencyData : public SingleTon<CurrencyData> {
public:
    static constexpr int HeadMax = 23;  // heads are numbered 1 to 22
    static constexpr int kFirstStartGold = 800;

    int heartNum = 0;
    int goldNum = 0;
    int growthOldHeart = 0;
    bool isWin = false;
    bool isAddGold = false;
    int addGold = 0;
    std::vector<int> addGoldList;
    bool isAddHeart = false;
    int addHeart = 0;
    std::vector<int> addHeartList;

    void Init();

    // Writing gold or hearts ADDS the value (callers pass deltas) and saves;
    // gold also broadcasts UpdateGoldText.
    int GoldNum() const { return goldNum; }
    void GoldNum(int value);
    // Adds and saves gold without UpdateGoldText, for a screen that shows the
    // new total later (when its animation ends).
    void AddGoldUnannounced(int value);
    int HeartNum() const { return heartNum; }
    void HeartNum(int value);
    // Writing ASSIGNS.
    int GrowthOldHeart() const { return growthOldHeart; }
    void GrowthOldHeart(int value);

    // Queues `num` gold (type 0) or hearts (any other type) in pieces, cut by
    // the last contest's outcome; hearts of a lost contest are dropped. A
    // second amount queued before the commit adds to the pending one.
    void SaveAddCurrency(int num, int type);
    // Commits what is pending; hearts broadcast UpdateRedPoint.
    void UpdateCurrencyForAni();

    // The pieces a contest amount is shown in: ten on a win, five on a loss,
    // the remainder in the last piece.
    static std::vector<int> CutPieces(int num, bool win);
    // A stored purse or count: a negative one reads as 0, with a log line
    // naming the key.
    static int ReadCount(const std::string& key, int defaultValue);
    // A stored count read already, `name` naming it in the log line.
    static int NonNegative(int stored, const std::string& name);
};
