/*
 * Keeps the gold and heart totals and the contest reward waiting to be shown. Direct writes add to
 * a total and save it at once, while SaveAddCurrency only queues an amount, which reaches the
 * total and the save when UpdateCurrencyForAni commits it. Init has to load the stored totals
 * before anything is added, because each write saves the sum held in memory over the stored one.
 */
#include "game/meta/CurrencyData.h"

#include "framework/events/EventCenter.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/GMActions.h"
#include "framework/utils/Saturating.h"
#include "game/contest/PKData.h"
#include "game/dress/ConstClass.h"
#include "game/dress/GameStartSteps.h"
#include "platform/engine/Log.h"

QUEN_GAME_START_STEP(CurrencyData, [] { CurrencyData::GetInstance().Init(); });

namespace {

TZ::LocalDataManager& Save() { return TZ::LocalDataManager::Instance(); }

// Adds `pieces` to a pending amount, piece by piece, so a second queued
// amount rolls up after the first.
void Queue(bool& pending, int& amount, std::vector<int>& list, int num, const std::vector<int>& pieces) {
    pending = true;
    amount = SaturatingAdd(amount, num);
    list.insert(list.end(), pieces.begin(), pieces.end());
}

// Moves a pending amount into its saved total; false when none was pending.
bool Commit(bool& pending, int& amount, std::vector<int>& list, int& total, const char* key) {
    // The flag, the list and the amount are reset together below, so a second commit stops here
    // and can't add the same reward twice.
    if (!pending) return false;
    total = SaturatingAdd(total, amount);
    Save().SaveGlobleData(key, total);
    pending = false;
    list.clear();
    amount = 0;
    return true;
}

}  // namespace

int CurrencyData::ReadCount(const std::string& key, int defaultValue) { return NonNegative(Save().ReadGlobleData(key, defaultValue), key); }

int CurrencyData::NonNegative(int stored, const std::string& name) {
    if (stored >= 0) return stored;
    engine::LogWarning("stored " + name + " is negative (" + std::to_string(stored) + "): read as 0");
    return 0;
}

void CurrencyData::Init() {
    heartNum = ReadCount(ConstClass::HeartNum, 0);
    goldNum = ReadCount(ConstClass::GoldNum, kFirstStartGold);
    growthOldHeart = Save().ReadGlobleData(ConstClass::GrowthOldHeart, 0);
    auto& gm = GMActions::Instance();
    // Both hooks reach the adding overloads, so a GM action passes a change and not a new total.
    gm.addGold = [](int delta) { CurrencyData::GetInstance().GoldNum(delta); };
    gm.addHearts = [](int delta) { CurrencyData::GetInstance().HeartNum(delta); };
}

void CurrencyData::GoldNum(int value) {
    AddGoldUnannounced(value);
    TZ::EventCenter::Broadcast(EventType::UpdateGoldText);
}

void CurrencyData::AddGoldUnannounced(int value) {
    goldNum = SaturatingAdd(goldNum, value);
    Save().SaveGlobleData(ConstClass::GoldNum, goldNum);
}

void CurrencyData::HeartNum(int value) {
    heartNum = SaturatingAdd(heartNum, value);
    Save().SaveGlobleData(ConstClass::HeartNum, heartNum);
}

void CurrencyData::GrowthOldHeart(int value) {
    growthOldHeart = value;
    Save().SaveGlobleData(ConstClass::GrowthOldHeart, growthOldHeart);
}

std::vector<int> CurrencyData::CutPieces(int num, bool win) {
    const int n = win ? 10 : 5;
    const int p = num / n;
    std::vector<int> pieces(n - 1, p);
    // The last piece takes what the integer division left over, so the pieces add up to `num`: 57
    // on a win gives nine pieces of 5 and a last one of 12, and 3 on a loss gives four zeros and a
    // 3.
    pieces.push_back(num - p * (n - 1));
    return pieces;
}

void CurrencyData::SaveAddCurrency(int num, int type) {
    // Refreshed on each call, even when the hearts are then dropped, and not reset by a commit.
    isWin = PKData::GetInstance().isPlayerWin;
    if (type != 0) {
        if (!isWin) return;  // a lost contest earns no hearts
        Queue(isAddHeart, addHeart, addHeartList, num, CutPieces(num, isWin));
        return;
    }
    Queue(isAddGold, addGold, addGoldList, num, CutPieces(num, isWin));
}

void CurrencyData::UpdateCurrencyForAni() {
    Commit(isAddGold, addGold, addGoldList, goldNum, ConstClass::GoldNum);
    if (Commit(isAddHeart, addHeart, addHeartList, heartNum, ConstClass::HeartNum))
        TZ::EventCenter::Broadcast(EventType::UpdateRedPoint);
}
