#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "framework/tables/TableMap.h"
#include "framework/utils/SingleTon.h"
#include "game/dress/spine/SpineJsonData.h"
#include "game/dress/tables/ClashObject.h"
#include "platform/skeleton/SkeletonDataAsset.h"

class SpineItem;

// What every character shares: the skeleton data of each wardrobe item
// (loaded once, absence remembered), the clash table, the dressing
// screen's character, the animation switch and the animation operations.
class SpineManager : public SingleTon<SpineManager> {
public:
    // By item path (the dress id, or the id + "b" for a back-hair part).
    // An entry may be null: the item does not exist and is not looked for again.
    std::map<std::string, skeleton::SkeletonDataAssetPtr> skeletonDict;
    // Nullable: the dressing screen's character, set when that screen is built.
    std::shared_ptr<SpineItem> DressRole;
    TZ::TableMap<std::string, ClashObject> ClashTable;
    std::map<std::string, SpineJsonData> SpineJsonDataDict;
    bool DisableAni = false;

    // Loads "Table/clashEquip".
    void Init();
    // Reads the dress description files listed in "SpineDressJson/SpineFileList"
    // of the streaming assets; the first file of a name wins.
    void InitSpineDressTable();
    // The same from another streaming-assets folder.
    void InitSpineDressTable(const std::filesystem::path& streamingRoot);

    // Each does nothing while DisableAni is set. A name the character's data
    // lacks is logged, sets aniTime to 0 and plays nothing.
    void PlayAnimationOnce(SpineItem& character, const std::string& animName);
    // Reset the character, play the animation once after 0.1 s and go back to
    // "stand"; aniTime becomes the animation's length.
    void PlayAnimationWithIdle(SpineItem& character, const std::string& animName);
    void PlayAnimationWithDress(SpineItem& character, const std::string& animName);
    void PlayAnimationWithBeiHandle(SpineItem& character, const std::string& animName);
    // Setup pose, no tracks, then the worn items and the colours again.
    void ClearSpineAnimation(SpineItem& character);
    // Queues "stand" whatever DisableAni says.
    void PlayAnimationIdle(SpineItem& character);

    // The item's skeleton data through the cache. Nullable: null when the
    // item does not exist ("spine not find:" logged in debug runs).
    skeleton::SkeletonDataPtr GetItemData(const std::string& path);
    // Nullable: null when no rule is keyed by the slot.
    const ClashObject* FindClash(const std::string& slotName) const { return ClashTable.Find(slotName); }

    // The skeleton data asset "orvik_SkeletonData" of an asset group, with
    // its pictures from the same group, straight from the loader. Nullable:
    // null when the group has none (or no loader is set).
    static skeleton::SkeletonDataAssetPtr LoadGroupSkeleton(const std::string& group);

private:
    void PlayOnceThenIdle(SpineItem& character, const std::string& animName);
};
