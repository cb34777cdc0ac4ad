#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/TableMap.h"
#include "framework/utils/RepeatTimer.h"
#include "framework/utils/SingleTon.h"
#include "game/dress/tables/ShopJsonObject.h"

// The shop's data: the daily offers and their rollover at the first start of
// a new local day, login days, free-gold timers, today's interstitials, the
// bought one-time products and what each grants, and the interstitial gift
// offer with its gate. Every change is saved at once.
class ShopData : public SingleTon<ShopData> {
public:
    static constexpr int kDailyGold = 500;
    static constexpr int kDailyGoldMax = 800;
    static constexpr int kFreeClaimsMax = 5;

    int64_t NextDayTime = 0;  // local seconds since 0001-01-01 when the next day starts
    int dailyGoldNum = 0;
    int dailyDressID = 0;      // 0: taken or none
    int dailyGoldDressID = 0;  // 0: taken or none
    int dailyTime = 0;
    int dailyInterADNum = 0;
    int loginDayNum = 1;
    int freeAddNum = 0;
    int freeGoldNum = 0;
    bool isShowInterGift = false;
    bool isRemoveInterstitialAD = false;
    TZ::TableMap<int, ShopJsonObject> ShopTableDic;
    std::vector<std::string> AllUnlockIAP;
    int freeGoldTime = 120;
    bool freeGoldCanShow = false;
    int interADTime = 1800;
    bool interADCanShow = false;
    bool isADGiftCanShow = false;

    ~ShopData();
    void Init();
    // Nullable: null only when the table is empty.
    const ShopJsonObject* GetShopForID(int id) const;

    void SaveFreeGoldNum();
    void SavedailyGoldNum();
    void SaveDailyDressID();
    void SavedailyGoldDressID();
    // A daily dress that became owned before it was claimed gives way to
    // another unowned one (0 when none is left); saved.
    void ReplaceOwnedDailyDresses();
    void SaveDailyInterADNum();
    // A product bought (or restored): recorded once and granted once.
    void SaveIAPData(const std::string& name);
    void UnlockSuccess(const std::string& name);
    void UnlockDressclothing();
    const std::vector<std::string>& GetIAPUnlockData() const { return AllUnlockIAP; }
    bool IsBought(const std::string& name) const;

    void TimeUp();
    void OpenInterADPanel();

    // The free-gold wait and amount after `claims` claims today.
    static int FreeGoldWait(int claims) { return 180 + 60 * claims; }
    static int FreeGoldAmount(int claims) { return 150 + 50 * claims; }
    // The local wall time, in whole seconds since 0001-01-01.
    static int64_t LocalSecondsNow();

private:
    void Rollover();
    void SetFreeGold(int claims);
    void RemoveInterstitials();
    bool listening_ = false;
    TZ::RepeatTimer gateDelay_;
};
