/*
 * Keeps the saved characters, one record per slot, in memory and on disk. Init fills OrvikDataDic
 * from the record files, and both save methods end in Store, which updates the map and the file
 * together. One saves a finished look into the current slot; the other dresses the character of
 * slot 1 in a growth reward suit.
 */
#include "game/dress/WorksData.h"

#include <filesystem>
#include <system_error>

#include "framework/save/LocalDataManager.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/IdList.h"
#include "game/dress/tables/GrowupJsonObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

QUEN_GAME_START_STEP(WorksData, [] { WorksData::GetInstance().Init(); });

namespace {

constexpr const char* kFilePrefix = "AvatarData_";
constexpr const char* kFileSuffix = ".es3";

std::string RecordPath(int slot) { return std::string(ConstClass::ZafirelData) + ConstClass::AvatarSave + std::to_string(slot); }

// The '#'-separated items by category and slot.
DressBodyMap OutfitOf(const std::string& ids) {
    DressBodyMap outfit;
    for (int id : IdList::ParseInts(ids))
        if (const auto* item = DressData::GetInstance().GetDressForID(id)) outfit[item->BigEquipTypeID][item->SmallEquipType] = id;
    return outfit;
}

}  // namespace

std::optional<int> WorksData::SlotOfFile(const std::string& fileName) {
    const std::string prefix = kFilePrefix, suffix = kFileSuffix;
    // Checking the length first makes the compares and the index below valid. It also limits the
    // slot to one digit: "AvatarData_1.es3" has the required 16 characters, "AvatarData_12.es3"
    // has 17.
    if (fileName.size() != prefix.size() + 1 + suffix.size()) return std::nullopt;
    if (fileName.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    if (fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) return std::nullopt;
    const char digit = fileName[prefix.size()];
    if (digit < '0' || digit >= '0' + kSlotCount) return std::nullopt;
    return digit - '0';
}

void WorksData::Init() {
    const std::filesystem::path folder = engine::Runtime::Current().dataDir() / ConstClass::ZafirelData;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::LogError("WorksData: cannot make " + folder.string() + ": " + ec.message());
        return;
    }
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto slot = SlotOfFile(entry.path().filename().string());
        if (!slot || !entry.is_regular_file()) continue;
        // A record that does not read keeps this marker.
        ZafirelData unread;
        unread.SaveNameID = -1;
        ZafirelData data = TZ::LocalDataManager::Instance().ReadData<ZafirelData>(ConstClass::ZafirelData, RecordPath(*slot), unread);
        if (data.SaveNameID == -1) {
            engine::LogWarning("WorksData: saved character " + std::to_string(*slot) + " could not be read; skipped");
            continue;
        }
        // The slot in the file name overrides the number stored inside the record.
        data.SaveNameID = *slot;
        OrvikDataDic[*slot] = std::move(data);
    }
}

int WorksData::WorksID() {
    worksID = TZ::LocalDataManager::Instance().ReadGlobleData(ConstClass::WorksID, 1);
    return worksID;
}

void WorksData::WorksID(int value) {
    worksID = value;
    TZ::LocalDataManager::Instance().SaveGlobleData(ConstClass::WorksID, value);
}

void WorksData::Store(ZafirelData& data, int slot) {
    data.SaveNameID = slot;
    OrvikDataDic[slot] = data;
    TZ::LocalDataManager::Instance().saveDataToFile(data, RecordPath(slot));
}

void WorksData::SaveAvatarDressData(ZafirelData data) {
    GameData::GetInstance().SaveNum(1);
    // Uses the worksID field as it stands, without reading the save; the WorksID getter and setter
    // are what keep it current.
    Store(data, worksID);
}

void WorksData::SaveAvatarDressData(const GrowupJsonObject& row) {
    worksID = 1;
    auto& dress = DressData::GetInstance();
    // Character rows are numbered one above the slot, so slot 1 takes its defaults from row 2.
    const auto* character = dress.GetCharacterForID(worksID + 1);
    const DressBodyMap defaults = character ? OutfitOf(character->initialDressup) : DressBodyMap{};
    ZafirelData record;
    // An existing record keeps its name, colours and clothes as the base; the defaults are for a
    // character not saved before.
    if (auto it = OrvikDataDic.find(1); it != OrvikDataDic.end()) {
        record = it->second;
    } else {
        if (character) record.RoleName = character->modelName;
        record.DressBodyDataDic = defaults;
    }
    // A suit takes off only what its own pieces displace; everything else
    // stays, so no suit leaves the character without hair, face or mouth.
    DressBodyMap outfit = record.DressBodyDataDic.value_or(DressBodyMap{});
    const DressBodyMap suit = OutfitOf(row.suitReward);
    // All conflicts are cleared before any piece is put on. In a single loop, a later piece's
    // conflicts could remove a suit piece that was just placed.
    for (const auto& [big, slots] : suit)
        for (int cleared : DressBodyData::ConflictCategories(static_cast<int>(big))) outfit.erase(static_cast<BigEquipType>(cleared));
    for (const auto& [big, slots] : suit) outfit[big] = slots;
    // Covers a suit whose conflicts cleared one of these three without filling it: the character's
    // initial piece returns, if it has one.
    for (BigEquipType head : {BigEquipType::Hair, BigEquipType::Face, BigEquipType::Mouth})
        if (outfit[head].empty() && defaults.contains(head)) outfit[head] = defaults.at(head);
    record.DressBodyDataDic = std::move(outfit);
    const auto hair = IdList::Split(row.hairColor);
    // With one colour in the text only the front hair changes; with none, both keep the record's
    // colours.
    if (hair.size() > 0) record.FrontHairColor = hair[0];
    if (hair.size() > 1) record.BackHairColor = hair[1];
    record.BodyColor = row.skinColor;
    Store(record, 1);
}
