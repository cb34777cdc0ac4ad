#pragma once
#include <map>
#include <vector>

#include "framework/utils/SingleTon.h"
#include "game/meta/LuckyWheelData.h"
#include "game/meta/LuckyWheelJsonObject.h"

class LuckyWheelItem;

// The lucky wheel: its slots, the saved state, the ticket and video spins
// with their daily waits, and the draw. A spin is announced with
// StartLuckyWheel (35); the ticket count with UpdateLuckyWheelTickets (36).
class LuckyWheelManager : public SingleTon<LuckyWheelManager> {
public:
    ::LuckyWheelData LuckyWheelData;
    std::vector<int> WheelOrders;  // row ids by ascending Index
    std::map<int, LuckyWheelJsonObject> Datas;
    int RandomDressId = -1;  // the pool dress of the current spin, or -1

    void Init();
    void SaveLuckyWheelData();
    void AddTickets();
    // A later local day (or a clock set back before the last video spin)
    // gives the day's video spins back.
    void UpdateAdTimes();
    // The wait before the next video spin, or -1 when none is left today.
    int GetAdInterval() const;
    // The wait is over at this local time (ticks); valid while GetAdInterval() >= 0.
    int64_t NextAdTicks() const;
    bool SweepstakesByTickets();
    bool SweepstakesByAd();
    void SweepstakesByAdCallback();
    void Sweepstakes();
    // Draws the winning slot and grants its prize at once, saved with the
    // spin; the wheel's pop-ups only show it. Nullable: null (logged,
    // nothing drawn) when no slot can win.
    LuckyWheelItem* GetRewardItem(std::vector<LuckyWheelItem>& items);
    // Nullable: the row, or null when the table has none of that id.
    const LuckyWheelJsonObject* GetData(int id) const;

private:
    std::vector<LuckyWheelItem*> Candidates(std::vector<LuckyWheelItem>& items, int spin);
    std::vector<LuckyWheelItem*> GeneralCandidates(std::vector<LuckyWheelItem>& items);
    void Grant(const LuckyWheelJsonObject& prize);
};
