#pragma once
#include <map>
#include <optional>
#include <string>

#include "framework/utils/SingleTon.h"
#include "game/dress/records/ZafirelData.h"

struct GrowupJsonObject;

// The saved characters ("works"): three slots, each one ZafirelData record in
// its own file "ZafirelData/AvatarData_<slot>", and which slot is current.
class WorksData : public SingleTon<WorksData> {
public:
    static constexpr int kSlotCount = 3;  // slots 0 to 2

    int worksID = 1;
    std::map<int, ZafirelData> OrvikDataDic;  // saved records by slot

    // Loads every saved record. A file is read for the slot its name gives;
    // a file that cannot be read is skipped (logged), other files are ignored.
    void Init();
    // The current slot, saved under "WorksID" (default 1).
    int WorksID();
    void WorksID(int value);
    // Saves `data` as the current slot's record, at once.
    void SaveAvatarDressData(ZafirelData data);
    // A growth stage's outfit becomes slot 1's record; the stored current
    // slot is left as it is.
    void SaveAvatarDressData(const GrowupJsonObject& row);

    // The slot of a record file's name ("AvatarData_2.es3" -> 2); none for
    // any other name.
    static std::optional<int> SlotOfFile(const std::string& fileName);

private:
    void Store(ZafirelData& data, int slot);
};
