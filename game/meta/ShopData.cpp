/*
 * Keeps the shop's daily offers, the free gold countdown, the products bought and the timing of
 * the interstitial notice. Init restores the saved part, rolls the day over if needed and
 * subscribes to two events. The one-second event drives the countdowns in TimeUp; the restore
 * event feeds SaveIAPData, which records a product and hands it to UnlockSuccess for its effect.
 * Methods that change a saved field write it back at once, except SetFreeGold. In the dress offers
 * 0 means taken and a negative number means nothing stored yet.
 */
#include "game/meta/ShopData.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/TZ_GameData.h"
#include "framework/tables/TableManager.h"
#include "framework/tables/TableTools.h"
#include "framework/ui/GardenTools.h"
#include "framework/utils/WallClock.h"
#include "framework/utils/Saturating.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/IdList.h"
#include "game/meta/AdsBookkeeping.h"
#include "platform/engine/Log.h"

QUEN_GAME_START_STEP(ShopData, [] { ShopData::GetInstance().Init(); });

namespace {

// Shifts local time onto the scale of NextDayTime, which Init compares with it.
constexpr int64_t kYearOneToUnix = 62135596800;
constexpr int64_t kSecondsPerDay = 86400;
constexpr const char* kRemoveAds = "remove_interstitial_ad";
constexpr const char* kSpecialGift = "special_gift";

TZ::LocalDataManager& Save() { return TZ::LocalDataManager::Instance(); }

// Rounds down for negatives too: -1500 over 1000 gives -1 - 1 = -2. The divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

ShopData::~ShopData() {
    if (!listening_) return;
    TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &ShopData::TimeUp);
    TZ::EventCenter::RemoveListener(TZ::FrameEventType::Restore, this, &ShopData::SaveIAPData);
}

int64_t ShopData::LocalSecondsNow() {
    const engine::Clock& clock = TZ::WallClock();
    return FloorDiv(clock.NowUnixMs(), 1000) + clock.LocalOffsetSeconds() + kYearOneToUnix;
}

// Wait and amount follow from the claim count, so the three change together here. Saving the count
// is left to the caller.
void ShopData::SetFreeGold(int claims) {
    freeAddNum = claims;
    freeGoldTime = FreeGoldWait(claims);
    freeGoldNum = FreeGoldAmount(claims);
}

void ShopData::Init() {
    AdsBookkeeping::Install();
    // A function rather than a copied value, so GameData sees a purchase made later on.
    GameData::GetInstance().isRemoveInterstitialAD = [] { return ShopData::GetInstance().isRemoveInterstitialAD; };
    ShopTableDic.clear();
    TZ::TableManager::Instance().LoadTable(AssetPath::ShopTable, ShopTableDic);

    auto& body = DressBodyData::GetInstance();
    dailyGoldNum = Save().ReadGlobleData(ConstClass::DailyGoldNum, kDailyGold);
    // The default of 1 lies far before any present-day time, so a first start rolls over.
    NextDayTime = Save().ReadGlobleData<int64_t>(ConstClass::NextDayTime, 1);
    dailyDressID = Save().ReadGlobleData(ConstClass::DailyDressNum, -1);
    // Only a negative id draws a new dress. A taken offer is stored as 0 and has to stay empty
    // until the next rollover.
    if (dailyDressID < 0) dailyDressID = body.RandomDressForDailyShop(0);
    dailyGoldDressID = Save().ReadGlobleData(ConstClass::DailyDressGoldNum, -1);
    if (dailyGoldDressID < 0) dailyGoldDressID = body.RandomDressForDailyShop(dailyDressID);
    dailyInterADNum = Save().ReadGlobleData(ConstClass::DailyInterADNum, 0);
    loginDayNum = Save().ReadGlobleData(ConstClass::LoginDayNum, 0);
    freeGoldCanShow = false;
    SetFreeGold(Save().ReadGlobleData(ConstClass::FreeAddNum, 0));

    AllUnlockIAP = Save().ReadGlobleData<std::vector<std::string>>(ConstClass::IAPUnlockData, {});
    // The ad switch is set again from the purchase list at each start. The special gift includes
    // it, and unlocking under the plain ad product avoids granting the gift's dresses again.
    if (IsBought(kRemoveAds) || IsBought(kSpecialGift)) UnlockSuccess(kRemoveAds);

    // A next day more than a day ahead was stored under a clock that has
    // since gone back: today rolls over rather than waiting for it.
    const int64_t now = LocalSecondsNow();
    // A next day 3600 seconds ahead waits; one 90000 ahead exceeds 86400 and rolls over.
    if (NextDayTime < now || NextDayTime - now > kSecondsPerDay) Rollover();

    // A second Init reloads the data but must not subscribe twice, or the countdowns could run at
    // double speed.
    if (!listening_) {
        TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &ShopData::TimeUp);
        TZ::EventCenter::AddListener(TZ::FrameEventType::Restore, this, &ShopData::SaveIAPData);
        listening_ = true;
    }
}

void ShopData::Rollover() {
    auto& body = DressBodyData::GetInstance();
    NextDayTime = GardenTools::Instance().GetNextDayTime();
    Save().SaveGlobleData(ConstClass::NextDayTime, NextDayTime);
    dailyGoldNum = kDailyGold;
    Save().SaveGlobleData(ConstClass::DailyGoldNum, dailyGoldNum);
    // The first pick is given the dress it replaces, the second pick the new first one, so the
    // order matters.
    dailyDressID = body.RandomDressForDailyShop(dailyDressID);
    Save().SaveGlobleData(ConstClass::DailyDressNum, dailyDressID);
    dailyGoldDressID = body.RandomDressForDailyShop(dailyDressID);
    Save().SaveGlobleData(ConstClass::DailyDressGoldNum, dailyGoldDressID);
    dailyInterADNum = 0;
    Save().SaveGlobleData(ConstClass::DailyInterADNum, dailyInterADNum);
    // The first rollover takes the count from 0 to 1, the value OpenInterADPanel treats as the
    // first day; the gift flag below waits for 2.
    loginDayNum = SaturatingAdd(loginDayNum, 1);
    Save().SaveGlobleData(ConstClass::LoginDayNum, loginDayNum);
    // A new day starts the free gold over: its wait and amount follow.
    SetFreeGold(0);
    Save().SaveGlobleData(ConstClass::FreeAddNum, freeAddNum);
    if (!IsBought(kSpecialGift)) {
        interADCanShow = true;
        if (loginDayNum > 1) isShowInterGift = true;
    }
}

const ShopJsonObject* ShopData::GetShopForID(int id) const { return TableTools::GetInstance().getDataByID(id, ShopTableDic); }

void ShopData::SaveFreeGoldNum() {
    freeGoldCanShow = false;
    SetFreeGold(std::min(freeAddNum + 1, kFreeClaimsMax));
    Save().SaveGlobleData(ConstClass::FreeAddNum, freeAddNum);
}

void ShopData::SavedailyGoldNum() {
    if (dailyGoldNum >= kDailyGoldMax) return;
    dailyGoldNum += 50;
    Save().SaveGlobleData(ConstClass::DailyGoldNum, dailyGoldNum);
}

void ShopData::SaveDailyDressID() {
    dailyDressID = 0;
    Save().SaveGlobleData(ConstClass::DailyDressNum, dailyDressID);
}

void ShopData::SavedailyGoldDressID() {
    dailyGoldDressID = 0;
    Save().SaveGlobleData(ConstClass::DailyDressGoldNum, dailyGoldDressID);
}

void ShopData::ReplaceOwnedDailyDresses() {
    // Each offer's replacement differs from the other offer.
    auto replace = [](int& id, int other, const char* key) {
        if (id == 0 || !DressData::GetInstance().GetDressForUnlock(id)) return;
        id = DressBodyData::GetInstance().RandomDressForDailyShop(other);
        Save().SaveGlobleData(key, id);
    };
    // The id goes in by reference, so the second call already sees the first one's new dress. With
    // 11 and 12 both owned, replacing 11 avoids 12, and replacing 12 avoids the new id.
    replace(dailyDressID, dailyGoldDressID, ConstClass::DailyDressNum);
    replace(dailyGoldDressID, dailyDressID, ConstClass::DailyDressGoldNum);
}

void ShopData::SaveDailyInterADNum() {
    dailyInterADNum = SaturatingAdd(dailyInterADNum, 1);
    Save().SaveGlobleData(ConstClass::DailyInterADNum, dailyInterADNum);
}

bool ShopData::IsBought(const std::string& name) const {
    return std::find(AllUnlockIAP.begin(), AllUnlockIAP.end(), name) != AllUnlockIAP.end();
}

void ShopData::SaveIAPData(const std::string& name) {
    if (!TZ::CommonData::Instance().ResumePayTable.Find(name)) {
        engine::LogError("ShopData: unknown product " + name + " ignored");
        return;
    }
    // A repeated restore stops here, so a product already on the list is not granted again.
    if (IsBought(name)) return;
    AllUnlockIAP.push_back(name);
    Save().SaveGlobleData(ConstClass::IAPUnlockData, AllUnlockIAP);
    Save().SyncGlobleData();  // a purchase reaches storage at once
    UnlockSuccess(name);
}

void ShopData::UnlockSuccess(const std::string& name) {
    const TZ::ResumePayJsonObject* product = TZ::CommonData::Instance().ResumePayTable.Find(name);
    if (!product) return;
    switch (product->ProductType) {
        case TZ::PayType::Unlock_50_Clothing: UnlockDressclothing(); break;
        case TZ::PayType::Remove_Interstitial_AD: RemoveInterstitials(); break;
        case TZ::PayType::Special_Gift_AD: {
            // The whole gift is granted here, so a restore grants it too.
            RemoveInterstitials();
            auto& dress = DressData::GetInstance();
            for (int id : IdList::ParseInts(dress.GlobalParam(kSpecialGift))) {
                dress.SaveUnlockDressItem(id);
                dress.SaveDressNewID(id);
            }
            break;
        }
        default: break;
    }
}

// The SDK facade opens no interstitial, the timed one included, once the
// stored switch is on.
void ShopData::RemoveInterstitials() {
    isRemoveInterstitialAD = true;
    TZ::GameData::Instance().SetUnlockAllInsertAds(true);
}

void ShopData::UnlockDressclothing() {
    const ShopJsonObject* row = GetShopForID(1);
    if (!row) return;
    auto& dress = DressData::GetInstance();
    for (int id : IdList::ParseInts(row->dressupID)) {
        dress.SaveUnlockDressItem(id);
        dress.SaveDressNewID(id);
    }
}

void ShopData::TimeUp() {
    if (!freeGoldCanShow) {
        // The value is tested before the decrement: a wait of 3 goes 3, 2, 1 and fires on the
        // third tick. Exactly 1 is the trigger, so a wait has to start at 1 or higher.
        if (freeGoldTime-- == 1) {
            freeGoldCanShow = true;
            TZ::EventCenter::Broadcast(EventType::UpdateRedPoint);
        }
    }
    if (interADCanShow) {
        // This countdown runs only while interADCanShow is set; at its end both flags drop before
        // the broadcast, so listeners read the final state.
        if (interADTime-- == 1) {
            interADCanShow = false;
            isADGiftCanShow = false;
            TZ::EventCenter::Broadcast(EventType::UpdateDressTopFunctionUI, true);
        }
    }
}

void ShopData::OpenInterADPanel() {
    if (isRemoveInterstitialAD) return;
    auto& game = GameData::GetInstance();
    const int c = dailyInterADNum;
    const bool firstDay = loginDayNum == 1;
    // The test is for equality: with thresholds 3, 6 and 5, the first day opens at counts 3 and 6,
    // later days at 5 alone, and only the 3 also raises the flags.
    const bool opens = firstDay ? (c == game.GetInsertADNum(0) || c == game.GetInsertADNum(1)) : c == game.GetInsertADNum(2);
    if (!opens) return;
    const bool withFlags = firstDay && c == game.GetInsertADNum(0);
    // Both conditions are captured by value, so a rollover during the delay cannot change what
    // this opening does. The flags go up before the panel opens and the broadcasts go out.
    gateDelay_ = GardenTools::Instance().RepeatInterval(1, 1.1f, {}, [firstDay, withFlags] {
        auto& shop = ShopData::GetInstance();
        if (withFlags) {
            shop.interADCanShow = true;
            shop.isADGiftCanShow = true;
        }
        TZ::PanelController::Instance().Open("InterADPanel");
        if (!firstDay) return;
        TZ::EventCenter::Broadcast(EventType::UpdateDressTopFunctionUI, true);
        TZ::EventCenter::Broadcast(EventType::UpdateDressInterGiftBtn);
    });
}
