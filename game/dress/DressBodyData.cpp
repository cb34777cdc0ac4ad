/*
 * Keeps two copies of an outfit in step: the model map in this object and the spine character held
 * by SpineManager. A full dressing pass rebuilds the empty model and clears the character's slots,
 * puts items on through WearBoth, which addresses both, and ends by refreshing the item selection.
 * The order matters, because wearing an item changes nothing in the model while the map is absent.
 * The character may be missing, and the model is then still updated. The random picks filter a
 * table into a candidate list and draw one entry.
 */
#include "game/dress/DressBodyData.h"

#include <algorithm>

#include "game/dress/DressData.h"
#include "game/dress/IdList.h"
#include "game/dress/WorksData.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Random.h"

namespace {

SpineItem* Role() { return SpineManager::GetInstance().DressRole.get(); }

// The result points into `candidates`, so it has to be read while that vector lives. Range must
// leave out its upper bound, here the size, or the index would run past the end.
template <class T>
const T* Pick(const std::vector<T>& candidates) {
    if (candidates.empty()) return nullptr;
    return &candidates[engine::Random::Get().Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

void DressBodyData::InitDressBodyData() {
    DressBodyMap model;
    for (int big = 1; big <= 17; ++big) model[static_cast<BigEquipType>(big)] = {};
    DressBodyDataDic = std::move(model);
}

// Inserts nothing: an absent model or category gives the shared empty map. The reference is good
// only until InitDressBodyData replaces the model.
const std::map<int, int>& DressBodyData::Worn(BigEquipType big) const {
    static const std::map<int, int> none;
    if (!DressBodyDataDic) return none;
    auto it = DressBodyDataDic->find(big);
    return it == DressBodyDataDic->end() ? none : it->second;
}

// A second item of the same category and slot replaces the first. An id without a table row is
// ignored.
void DressBodyData::WearDressBodyData(int dressid) {
    if (!DressBodyDataDic) return;
    if (const auto* row = DressData::GetInstance().GetDressForID(dressid))
        (*DressBodyDataDic)[row->BigEquipTypeID][row->SmallEquipType] = dressid;
}

// The slot is found from the item's row and emptied without comparing the id worn there.
void DressBodyData::DelDressBodyData(int dressid) {
    if (!DressBodyDataDic) return;
    if (const auto* row = DressData::GetInstance().GetDressForID(dressid))
        (*DressBodyDataDic)[row->BigEquipTypeID].erase(row->SmallEquipType);
}

std::vector<int> DressBodyData::ConflictCategories(int bigID) {
    std::vector<int> clear{bigID};
    if (const auto* category = DressData::GetInstance().GetFilePathType(bigID))
        for (int big : IdList::ParseInts(category->isConflict)) clear.push_back(big);
    return clear;
}

std::vector<int> DressBodyData::GetDressBodyItem(int bigID, int smallID) const {
    std::vector<int> result;
    if (!DressBodyDataDic) return result;
    const std::vector<int> clear = ConflictCategories(bigID);
    // More than one entry means there is a conflict list: then everything worn in these categories
    // is displaced and smallID plays no part. Without a list, only the same slot is.
    if (clear.size() > 1) {
        for (int big : clear)
            for (const auto& [slot, id] : Worn(static_cast<BigEquipType>(big))) result.push_back(id);
        return result;
    }
    const auto& worn = Worn(static_cast<BigEquipType>(bigID));
    if (auto it = worn.find(smallID); it != worn.end()) result.push_back(it->second);
    return result;
}

// Has to be asked while the dress is still in the model, since it gives 0 once that is gone. With
// a dress worn and the shirt group open, it returns skirt, so the lower half gets clothing.
int DressBodyData::GetDefaultClothBigID() const {
    if (!IsWorn(BigEquipType::Dress)) return 0;
    switch (DressData::GetInstance().currentOpenGroup) {
        case BigEquipType::shirt: return static_cast<int>(BigEquipType::skirt);
        case BigEquipType::skirt: return static_cast<int>(BigEquipType::shirt);
        case BigEquipType::Coat: return static_cast<int>(BigEquipType::Dress);
        case BigEquipType::Pants: return static_cast<int>(BigEquipType::shirt);
        default: return 0;
    }
}

void DressBodyData::WearBoth(int dressid) {
    WearDressBodyData(dressid);
    if (SpineItem* role = Role()) role->WearOn(std::to_string(dressid));
}

void DressBodyData::CheckDressBodyData() {
    // A dress stands for both halves, so it ends the check. With only pants worn, just the
    // fallback shirt is added.
    if (IsWorn(BigEquipType::Dress)) return;
    if (!IsWorn(BigEquipType::shirt)) WearBoth(FallbackShirt);
    if (!IsWorn(BigEquipType::Pants) && !IsWorn(BigEquipType::skirt)) WearBoth(FallbackBottom);
}

bool DressBodyData::ChooseDressPreview() const {
    using B = BigEquipType;
    const bool head = IsWorn(B::Hair) && IsWorn(B::Face) && IsWorn(B::Mouth);
    const bool body = IsWorn(B::Dress) || (IsWorn(B::shirt) && (IsWorn(B::Pants) || IsWorn(B::skirt)));
    return head && body;
}

void DressBodyData::InitDefauleBodyData() {
    auto& dress = DressData::GetInstance();
    // Character rows are numbered one above the slot: WorksID 0 reads row 1.
    const auto* row = dress.GetCharacterForID(WorksData::GetInstance().WorksID() + 1);
    SpineItem* role = Role();
    if (role) role->SaveData.clear();
    if (!row) return;
    // IsCleanAll leaves out just the items; hair and body colours and the name are still set.
    if (!IsCleanAll)
        for (int id : IdList::ParseInts(row->initialDressup)) WearBoth(id);
    const auto colours = IdList::Split(row->hairColor);
    if (role) {
        if (colours.size() > 0) role->FrontHairColorID(colours[0]);
        if (colours.size() > 1) role->BackHairColorID(colours[1]);
        role->BodyColorID("FFFFFF");
    }
    dress.DressRoleName = row->modelName;
}

void DressBodyData::InitDefauleBodyData(ZafirelData& data) {
    SpineItem* role = Role();
    if (role) role->SaveData.clear();
    if (!data.DressBodyDataDic) data.DressBodyDataDic.emplace();
    for (const auto& [big, slots] : *data.DressBodyDataDic)
        for (const auto& [slot, id] : slots) WearBoth(id);
    auto& mouth = (*data.DressBodyDataDic)[BigEquipType::Mouth];
    if (role) {
        // Goes on the character only: the model gets no mouth from this, so ChooseDressPreview
        // does not count it.
        if (mouth.empty()) role->WearOn(std::to_string(FallbackMouth));
        role->FrontHairColorID(data.FrontHairColor);
        role->BackHairColorID(data.BackHairColor);
        role->BodyColorID(data.BodyColor);
    }
    DressData::GetInstance().DressRoleName = data.RoleName;
}

void DressBodyData::ChooseDressRoleForData() {
    InitDressBodyData();
    if (SpineItem* role = Role()) role->ClearAllSlot();
    auto& works = WorksData::GetInstance();
    auto it = works.OrvikDataDic.find(works.WorksID());
    if (it != works.OrvikDataDic.end()) InitDefauleBodyData(it->second);
    else InitDefauleBodyData();
    DressData::GetInstance().UpdateDressItemSelect();
}

void DressBodyData::ResetDressRoleData() {
    InitDressBodyData();
    if (SpineItem* role = Role()) role->ClearAllSlot();
    InitDefauleBodyData();
    DressData::GetInstance().UpdateDressItemSelect();
}

void DressBodyData::UpdateNowDressData() {
    SpineItem* role = Role();
    if (!role || !DressBodyDataDic) return;
    // The tried item comes off before the model's items go on, so the recorded outfit has the last
    // word.
    if (TryitonDressid != 0) role->TakeOff(std::to_string(TryitonDressid));
    for (const auto& [big, slots] : *DressBodyDataDic)
        for (const auto& [slot, id] : slots) role->WearOn(std::to_string(id));
}

void DressBodyData::RandomDressForOrvik() {
    InitDressBodyData();
    // The worn record goes too, as for a reset: otherwise the next animation
    // reset puts the previous outfit back next to the random one.
    if (SpineItem* role = Role()) {
        role->ClearAllSlot();
        role->SaveData.clear();
    }
    static const char* const kinds[] = {"random_type_dress", "random_type_shirt_skirt", "random_type_shirt_pants"};
    auto& dress = DressData::GetInstance();
    const int k = engine::Random::Get().Range(0, 3);
    // A category without candidates gives 0 and is passed over.
    for (int big : IdList::ParseInts(dress.GlobalParam(kinds[k])))
        if (int id = RandomDressForBigID(big)) WearBoth(id);
    if (SpineItem* role = Role()) {
        role->FrontHairColorID(RandomColorForTable());
        role->BackHairColorID(RandomColorForTable());
    }
    dress.UpdateDressItemSelect();
}

std::vector<int> DressBodyData::RandomCandidates(int bigID) {
    auto& dress = DressData::GetInstance();
    std::vector<int>* unlocked = nullptr;
    // Indexing adds an empty list to AllUnlockItem for a category that has none. While
    // AllUnlockItem is absent, only free items qualify.
    if (dress.AllUnlockItem) unlocked = &(*dress.AllUnlockItem)[static_cast<BigEquipType>(bigID)];
    std::vector<int> candidates;
    for (const auto& [id, row] : dress.DressUpTableDic) {
        if (!row.isActive || static_cast<int>(row.BigEquipTypeID) != bigID) continue;
        const bool isUnlocked = unlocked && std::find(unlocked->begin(), unlocked->end(), id) != unlocked->end();
        const bool isFree = row.unlockType == 0 && row.dressModel == DressModel::Normal;
        // Being unlocked is enough for an active item, even when its unlockType is not 0 or its
        // model is not Normal.
        if (isUnlocked || isFree) candidates.push_back(id);
    }
    return candidates;
}

int DressBodyData::RandomDressForBigID(int bigID) {
    const std::vector<int> candidates = RandomCandidates(bigID);
    const int* id = Pick(candidates);
    return id ? *id : 0;
}

const DressUpJsonObject* DressBodyData::RandomDressForBigID(int bigID, bool isGold) const {
    std::vector<const DressUpJsonObject*> candidates;
    for (const auto& [id, row] : DressData::GetInstance().DressUpTableDic)
        if (row.isActive && row.dressModel == DressModel::Normal && static_cast<int>(row.BigEquipTypeID) == bigID &&
            (row.unlockType != 0) == isGold)
            candidates.push_back(&row);
    // The candidates are pointers themselves, hence the double pointer. The row belongs to
    // DressUpTableDic, so it outlives the local list.
    const auto* const* row = Pick(candidates);
    return row ? *row : nullptr;
}

std::string DressBodyData::RandomColorForTable() const {
    std::vector<std::string> colours;
    for (const auto& [id, row] : DressData::GetInstance().ColorTableDic) colours.push_back(row.HairColor);
    const std::string* colour = Pick(colours);
    return colour ? *colour : "FFFFFF";
}

int DressBodyData::RandomDressForDailyShop(int dailyDressID) const {
    const auto& dress = DressData::GetInstance();
    if (!dress.AllUnlockItem) return 0;
    std::vector<int> candidates;
    for (const auto& [id, row] : dress.DressUpTableDic) {
        auto list = dress.AllUnlockItem->find(row.BigEquipTypeID);
        // A category with no unlock list is skipped, so none of its items can be offered.
        if (list == dress.AllUnlockItem->end()) continue;
        const bool unlocked = std::find(list->second.begin(), list->second.end(), id) != list->second.end();
        // Only unlockType 1 is accepted here, narrower than the != 0 test for paid rows. If the
        // current daily item is the sole one left, the result is 0.
        if (!unlocked && row.unlockType == 1 && row.isActive && row.dressModel == DressModel::Normal && id != dailyDressID)
            candidates.push_back(id);
    }
    const int* id = Pick(candidates);
    return id ? *id : 0;
}
