#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/panels/OpenDressType.h"
#include "framework/tables/GlobalJsonObject.h"
#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/dress/IDressView.h"
#include "game/dress/records/ZafirelData.h"
#include "game/dress/tables/CharacterJsonObject.h"
#include "game/dress/tables/ColorJsonObject.h"
#include "game/dress/tables/DressDialogueEmojiJsonObject.h"
#include "game/dress/tables/DressDialogueJsonObject.h"
#include "game/dress/tables/DressUpJsonObject.h"
#include "game/dress/tables/FilePathJsonObject.h"

class DressItemScroll;

// Unlocked dress ids per category, as saved under "Orvik_UnLockDressData".
using UnlockMap = std::map<BigEquipType, std::vector<int>>;

// The wardrobe: the seven dressing tables, the unlocked items (saved), the
// items and categories marked new in this run, and what the dressing
// screen shares with its cells, tabs, swatches and bars while it is open.
class DressData : public SingleTon<DressData> {
public:
    int randomNum = 3;
    TZ::TableMap<int, ColorJsonObject> ColorTableDic;
    TZ::TableMap<int, DressUpJsonObject> DressUpTableDic;
    TZ::TableMap<int, FilePathJsonObject> FilePathTableDic;
    TZ::TableMap<std::string, TZ::GlobalJsonObject> GlobalTableDic;
    TZ::TableMap<int, CharacterJsonObject> CharacterTableDic;
    TZ::TableMap<int, DressDialogueJsonObject> DressDialogueDic;
    TZ::TableMap<int, DressDialogueEmojiJsonObject> DressDialogueEmojiDic;

    int DressNowTime = 0;
    bool isSave = true;
    std::string DressRoleName;
    int chooseHairColor = 0;  // 0 front hair, 1 back hair
    bool isOpenColor = false;
    OpenDressType DressFuncType = OpenDressType::Dress;
    BigEquipType currentOpenGroup = BigEquipType::Anim;
    // Nullable: the item grid of the open dressing screen.
    std::shared_ptr<DressItemScroll> DressScroll;
    // Absent until the dressing screen shows cells.
    std::optional<std::vector<std::shared_ptr<IDressCell>>> TargetDressList;
    std::map<BigEquipType, std::vector<DressUpJsonObject>> DressItemDataDic;
    std::map<BigEquipType, std::shared_ptr<IDressSelect>> DressTypeDic;  // keyed 1 to the tab count
    std::map<int, std::shared_ptr<IDressSelect>> ColorItemDic;           // keyed 0 to count - 1
    // Absent only before Init.
    std::optional<UnlockMap> AllUnlockItem;
    std::vector<int> DressNewList;
    std::vector<BigEquipType> DressTypeNewList;
    std::vector<int> PKNewList;  // at most 8
    std::optional<DressDialogueJsonObject> RecommendData;
    float Completeness = 0;
    bool OpenDressDialog = false;
    bool isOpenDressCut = false;
    int SginDay = 0;
    bool IsSignReward = false;

    // The contest theme's bonus dress ids, in order. The contest data
    // installs it; unset: no theme, no bonus items.
    std::function<std::vector<int>()> ThemeBonusDressUp;

    // Marks the game data as up, loads the seven tables, empties the worn
    // outfit and reads the unlocked items.
    void Init();

    // Each: a missing id logs and yields the first row. Nullable: null only
    // when the table is empty.
    const DressUpJsonObject* GetDressForID(int id) const;
    const FilePathJsonObject* GetFilePathType(int id) const;
    const ColorJsonObject* GetColorForID(int id) const;
    const CharacterJsonObject* GetCharacterForID(int id) const;
    const TZ::GlobalJsonObject* GetGlobalData(const std::string& id) const;
    // The global parameter's value; "" when the table is empty.
    std::string GlobalParam(const std::string& id) const;

    // The take-off rows by their category, in table order.
    std::map<BigEquipType, DressUpJsonObject> GetDressForDelete() const;

    bool GetDressForUnlock(int id) const;
    // Creates the category's list in memory when it has none.
    bool GetUnlockDressItem(int id);
    // Saves the whole map when the id is new.
    void SaveUnlockDressItem(int id);

    void SaveDressNewID(int id);
    void SavePKNewID(int id);

    // Appends the rows each category shows in the current mode to
    // DressItemDataDic (a category's list is made when missing).
    void SaveDressItemForDic();
    // The contest theme's bonus ids while dressing for a contest; none otherwise.
    std::vector<int> BonusDressForScene() const;

    ZafirelData GetDressZafirelData() const;
    // Nullable: none when the dialogue table is empty.
    const DressDialogueJsonObject* GetRecommendDressId();
    const std::vector<int>& BgLockID();

    void UpdateDressItemSelect(int dressID);
    void UpdateDressItemSelect();
    void UpdateTypeItemSelect();
    void UpdateColorItemSelect();

    void StartDressTimeUp();
    void StopDressTimeUp();
    void DressTimeUp() { DressNowTime += 1; }

    void CleanDressData();

    int RandomNum();
    void RandomNum(int value);

private:
    std::vector<int>* UnlockListOf(int id);
    std::optional<std::vector<int>> bgLockID;
};
