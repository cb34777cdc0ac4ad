/*
 * Loads the dressing tables and the saved unlock map at start, then answers lookups by id and
 * holds the lists the dressing screen draws from. The lookups read tables that Init fills, so Init
 * has to run first. Unlocked items are written to the save as they are added, while the lists of
 * new items stay in memory. The selection updates are pushed out to whatever cells, tabs and
 * swatches are registered here, and CleanDressData drops those views together with the rows
 * gathered for them.
 */
#include "game/dress/DressData.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "framework/events/EventKeys.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/TZ_GameData.h"
#include "framework/tables/TableManager.h"
#include "framework/tables/TableTools.h"
#include "framework/ui/GMActions.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/IdList.h"
#include "game/dress/spine/SpineItem.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

// The step is registered during static initialisation, but its lambda runs later, when
// GameInit::Start reaches this slot.
QUEN_GAME_START_STEP(DressData, [] { DressData::GetInstance().Init(); });

namespace {

// Fallback for a player with no saved unlocks: categories 1 to 17, each with an empty list.
UnlockMap EmptyUnlockMap() {
    UnlockMap map;
    for (int big = 1; big <= 17; ++big) map[static_cast<BigEquipType>(big)] = {};
    return map;
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

void DressData::Init() {
    // GameData::SavePlayTimes writes nothing until this flag is set. GameData's step has slot 0
    // and this one slot 2, so the saved times have been read before they can be overwritten.
    TZ::GameData::Instance().isInit = true;
    auto& gm = GMActions::Instance();
    gm.isCleanAll = [] { return DressBodyData::GetInstance().IsCleanAll; };
    gm.setCleanAll = [](bool on) { DressBodyData::GetInstance().IsCleanAll = on; };
    auto& tables = TZ::TableManager::Instance();
    tables.LoadTable(AssetPath::DressUpTable, DressUpTableDic);
    tables.LoadTable(AssetPath::FilePathTable, FilePathTableDic);
    tables.LoadTable(AssetPath::ColorTable, ColorTableDic);
    tables.LoadTable(AssetPath::CharacterTable, CharacterTableDic);
    tables.LoadTable(AssetPath::GlobalTable, GlobalTableDic);
    tables.LoadTable(AssetPath::DressDialogueTable, DressDialogueDic);
    tables.LoadTable(AssetPath::EmojiTable, DressDialogueEmojiDic);
    DressBodyData::GetInstance().InitDressBodyData();
    AllUnlockItem = TZ::LocalDataManager::Instance().ReadGlobleData<UnlockMap>(ConstClass::UnLockDressData, EmptyUnlockMap());
}

const DressUpJsonObject* DressData::GetDressForID(int id) const {
    return TableTools::GetInstance().getDataByID(id, DressUpTableDic);
}
const FilePathJsonObject* DressData::GetFilePathType(int id) const {
    return TableTools::GetInstance().getDataByID(id, FilePathTableDic);
}
const ColorJsonObject* DressData::GetColorForID(int id) const {
    return TableTools::GetInstance().getDataByID(id, ColorTableDic);
}
const CharacterJsonObject* DressData::GetCharacterForID(int id) const {
    return TableTools::GetInstance().getDataByID(id, CharacterTableDic);
}
const TZ::GlobalJsonObject* DressData::GetGlobalData(const std::string& id) const {
    return TableTools::GetInstance().getDataByID(id, GlobalTableDic);
}
std::string DressData::GlobalParam(const std::string& id) const {
    const auto* row = GetGlobalData(id);
    return row ? row->param1 : std::string();
}

// The result holds one row per category: emplace ignores a key that is already there, so the first
// take-off row met wins.
std::map<BigEquipType, DressUpJsonObject> DressData::GetDressForDelete() const {
    std::map<BigEquipType, DressUpJsonObject> rows;
    for (const auto& [id, row] : DressUpTableDic)
        if (row.dressModel == DressModel::Delete) rows.emplace(row.BigEquipTypeID, row);
    return rows;
}

// Works on a const map with find, so unlike GetUnlockDressItem it leaves no empty list behind for
// a category without one.
bool DressData::GetDressForUnlock(int id) const {
    if (!AllUnlockItem) return false;
    const auto* row = GetDressForID(id);
    if (!row) return false;
    auto it = AllUnlockItem->find(row->BigEquipTypeID);
    return it != AllUnlockItem->end() && Contains(it->second, id);
}

// The pointer leads into a std::map node. It survives the adding of other categories, but not the
// replacing of AllUnlockItem.
std::vector<int>* DressData::UnlockListOf(int id) {
    const auto* row = GetDressForID(id);
    if (!AllUnlockItem || !row) return nullptr;
    return &(*AllUnlockItem)[row->BigEquipTypeID];
}

bool DressData::GetUnlockDressItem(int id) {
    auto* list = UnlockListOf(id);
    return list && Contains(*list, id);
}

void DressData::SaveUnlockDressItem(int id) {
    auto* list = UnlockListOf(id);
    // An id already in the list returns here, which keeps the list free of duplicates and spares a
    // write of the whole map.
    if (!list || Contains(*list, id)) return;
    list->push_back(id);
    TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::UnLockDressData, *AllUnlockItem);
}

// Both lists are kept free of duplicates on their own: a second new item of the same category
// extends DressNewList but leaves DressTypeNewList as it is.
void DressData::SaveDressNewID(int id) {
    if (!Contains(DressNewList, id)) DressNewList.push_back(id);
    const auto* row = GetDressForID(id);
    if (row && std::find(DressTypeNewList.begin(), DressTypeNewList.end(), row->BigEquipTypeID) == DressTypeNewList.end())
        DressTypeNewList.push_back(row->BigEquipTypeID);
}

void DressData::SavePKNewID(int id) {
    // Once eight ids are held, further ones are dropped; the older ones are not pushed out.
    if (PKNewList.size() < 8 && !Contains(PKNewList, id)) PKNewList.push_back(id);
}

std::vector<int> DressData::BonusDressForScene() const {
    if (DressFuncType == OpenDressType::Dress || !ThemeBonusDressUp) return {};
    return ThemeBonusDressUp();
}

// Rows are appended, so a second call without clearing DressItemDataDic first would list
// everything twice.
void DressData::SaveDressItemForDic() {
    auto add = [this](const DressUpJsonObject& row) { DressItemDataDic[row.BigEquipTypeID].push_back(row); };
    if (DressFuncType == OpenDressType::Dress) {
        for (const auto& [id, row] : DressUpTableDic) add(row);
        return;
    }
    // Outside plain dressing the order of these three passes is the order within a category:
    // take-off row, bonus items, then the rest. With take-off row 100, bonus id 7 and ordinary ids
    // 5 and 9 in one category, the list becomes 100, 7, 5, 9. The last pass leaves out what the
    // first two have added.
    for (const auto& [big, row] : GetDressForDelete()) add(row);
    const std::vector<int> bonus = BonusDressForScene();
    for (int id : bonus)
        if (const auto* row = GetDressForID(id)) add(*row);
    for (const auto& [id, row] : DressUpTableDic)
        if (row.dressModel != DressModel::Delete && !Contains(bonus, id)) add(row);
}

// Takes a snapshot of the character being dressed. SaveNameID is not set here; WorksData::Store
// fills it in when the record gets its slot. Without a role on show the three colours keep the
// defaults of ZafirelData.
ZafirelData DressData::GetDressZafirelData() const {
    ZafirelData data;
    data.RoleName = DressRoleName;
    if (const auto& role = SpineManager::GetInstance().DressRole) {
        data.BodyColor = role->BodyColorID();
        data.FrontHairColor = role->FrontHairColorID();
        data.BackHairColor = role->BackHairColorID();
    }
    // An absent outfit is stored as an empty map, so the record's outfit is present either way.
    data.DressBodyDataDic = DressBodyData::GetInstance().DressBodyDataDic.value_or(DressBodyMap{});
    return data;
}

const DressDialogueJsonObject* DressData::GetRecommendDressId() {
    const int count = static_cast<int>(DressDialogueDic.size());
    if (count == 0) {
        engine::LogWarning("GetRecommendDressId: no dialogue rows");
        return nullptr;
    }
    // Ids run 1..count; the upper bound is exclusive, so count + 1 lets the last row show.
    const int r = engine::Random::Get().Range(1, count + 1);
    engine::LogInfo("GetRecommendDressId  ID:" + std::to_string(r));
    engine::LogInfo("GetRecommendDressId  Count:" + std::to_string(count));
    const auto* row = TableTools::GetInstance().getDataByID(r, DressDialogueDic);
    // The row is copied into RecommendData and the caller gets a pointer to that copy, so the next
    // call changes what an earlier pointer shows.
    RecommendData = *row;
    return &*RecommendData;
}

const std::vector<int>& DressData::BgLockID() {
    // Parsed on the first call and kept from then on. A call before the global table is loaded
    // would keep an empty list for the rest of the run.
    if (!bgLockID) bgLockID = IdList::ParseInts(GlobalParam("photo_unlock"));
    return *bgLockID;
}

void DressData::UpdateDressItemSelect(int dressID) {
    if (!TargetDressList) return;
    for (const auto& cell : *TargetDressList)
        if (cell) cell->OnSelect(dressID);
}

void DressData::UpdateDressItemSelect() {
    if (!TargetDressList) return;
    for (const auto& cell : *TargetDressList)
        if (cell) cell->OnSelect();
    // Sent after the cells have updated, so listeners find them in their new state.
    if (DressFuncType == OpenDressType::PK) TZ::EventCenter::Broadcast(EventType::UpdateDressMiddleFunctionUI);
}

void DressData::UpdateTypeItemSelect() {
    for (const auto& [key, tab] : DressTypeDic)
        if (tab) tab->OnSelect();
}

void DressData::UpdateColorItemSelect() {
    for (const auto& [key, swatch] : ColorItemDic)
        if (swatch) swatch->OnSelect();
}

// OneSceondTimeUp comes from GameData's one-second timer, so DressNowTime counts seconds between
// start and stop. Neither call resets it; a new start goes on from the old value.
void DressData::StartDressTimeUp() { TZ::EventCenter::AddListener(EventType::OneSceondTimeUp, this, &DressData::DressTimeUp); }
void DressData::StopDressTimeUp() { TZ::EventCenter::RemoveListener(EventType::OneSceondTimeUp, this, &DressData::DressTimeUp); }

void DressData::CleanDressData() {
    // Leaves an empty list rather than an absent one, so the cell updates pass their guard and
    // loop over nothing.
    TargetDressList = std::vector<std::shared_ptr<IDressCell>>{};
    chooseHairColor = 0;
    isOpenColor = false;
    DressItemDataDic.clear();
    DressTypeDic.clear();
    ColorItemDic.clear();
}

// Reads the save on each call, with 3 as the fallback, and overwrites the field. A value put
// straight into randomNum is therefore lost at the next read; the setter below stores both.
int DressData::RandomNum() {
    randomNum = TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::RandomDressNum, 3);
    return randomNum;
}

void DressData::RandomNum(int value) {
    randomNum = value;
    TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::RandomDressNum, value);
}
