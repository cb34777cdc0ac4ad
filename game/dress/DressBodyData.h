#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/SingleTon.h"
#include "game/dress/records/ZafirelData.h"
#include "game/dress/tables/DressUpJsonObject.h"

// The worn outfit of the character being dressed (category -> slot -> dress
// id), the rules that keep it whole, the dressing of the dressing screen's
// character (SpineManager::DressRole) from a default or saved character,
// and every random pick of the wardrobe.
class DressBodyData : public SingleTon<DressBodyData> {
public:
    static constexpr int FallbackShirt = 71000553;
    static constexpr int FallbackBottom = 71001135;
    static constexpr int FallbackMouth = 71001701;

    bool IsCleanAll = false;  // the default character comes without its items
    int TryitonDressid = 0;   // last item tried on in contest dressing; 0 none
    // Absent until InitDressBodyData; then keys 1 to 17.
    std::optional<DressBodyMap> DressBodyDataDic;

    void InitDressBodyData();
    void ClearData() { InitDressBodyData(); }
    void WearDressBodyData(int dressid);
    void DelDressBodyData(int dressid);
    // The categories a category's item takes off whole: itself and its
    // conflict list; just itself when it has no list.
    static std::vector<int> ConflictCategories(int bigID);
    // The worn items an item of (bigID, smallID) displaces.
    std::vector<int> GetDressBodyItem(int bigID, int smallID) const;
    // The category whose default clothing goes on after this change; 0 none.
    int GetDefaultClothBigID() const;
    // Puts the fallback shirt and bottom on a bare body, in the model and on
    // the character.
    void CheckDressBodyData();
    // True when the outfit may compete.
    bool ChooseDressPreview() const;

    // The default character of the current saved-character slot.
    void InitDefauleBodyData();
    // A saved character; a record without a mouth gains an empty one.
    void InitDefauleBodyData(ZafirelData& data);
    void ChooseDressRoleForData();
    void ResetDressRoleData();
    void UpdateNowDressData();
    void RandomDressForOrvik();

    // What the random outfit may draw for a category: active rows that are
    // unlocked or free normal items, in table order.
    std::vector<int> RandomCandidates(int bigID);
    // One of RandomCandidates, or 0.
    int RandomDressForBigID(int bigID);
    // An active normal row of the category, paid (`isGold`) or free, for the
    // contest opponent. Nullable: none without candidates.
    const DressUpJsonObject* RandomDressForBigID(int bigID, bool isGold) const;
    // A hair colour of the colour table; "FFFFFF" when it is empty.
    std::string RandomColorForTable() const;
    // A locked normal item not yet unlocked and other than the shop's
    // current `dailyDressID`; 0 when none.
    int RandomDressForDailyShop(int dailyDressID) const;

private:
    // Empty when the category is absent.
    const std::map<int, int>& Worn(BigEquipType big) const;
    bool IsWorn(BigEquipType big) const { return !Worn(big).empty(); }
    // In the model and on the character.
    void WearBoth(int dressid);
};
