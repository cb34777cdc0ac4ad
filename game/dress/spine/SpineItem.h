#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/dress/spine/InsertionOrderedMap.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/bundles/TextAsset.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SkeletonDataAsset.h"

namespace engine {
class Node;
}
namespace skeleton {
class BoneFollower;
class Skeleton;
class SkeletonGraphic;
class Slot;
}  // namespace skeleton

// One dressed character: the base body skeleton drawn in a UI node, dressed
// by moving attachments from each item's skeleton data onto the body's
// same-named slots, tinted by three colour texts. Items are addressed by
// path: the dress id in decimal, and "<id>b" for a hair item's back part.
// Held by shared pointer, so delayed steps can hold it weakly.
class SpineItem : public std::enable_shared_from_this<SpineItem> {
public:
    // Builds the character under `createTarget` from the asset group
    // `dataPath` (always "10001").
    static std::shared_ptr<SpineItem> Create(const std::string& dataPath, engine::Node* createTarget,
                                             bool PlayDefautAnim, bool iscreateDressFx);

    // The worn item paths, in order of first wear.
    InsertionOrderedMap<std::string, bool> SaveData;
    float aniTime = 0;  // length of the last action played through SpineManager
    engine::Color outColor{0, 0, 0, 0};  // the colour last parsed by a setter
    // Nullable: the material of the base group, when it has one.
    engine::MaterialAssetPtr mat;
    // Nullable: null when the base group has no skeleton data.
    skeleton::SkeletonDataAssetPtr playerData;
    // Nullable: null once the screen holding the character is destroyed.
    engine::Ref<skeleton::SkeletonGraphic> _SkeletonView;
    // Attachments removed by clash rules, by slot name (each may be null).
    std::map<std::string, skeleton::AttachmentPtr> slotUnload;
    // Nullable: the effect anchor's follower, when one was asked for.
    engine::Ref<skeleton::BoneFollower> _boneFollower;
    // Arm slots put back after a coat, over a dress or over a long-sleeve top.
    const std::array<std::string, 4> dress = {"dress_armR_down", "dress_armR_up", "dress_armL_up", "dress_armL_down"};
    const std::array<std::string, 4> lsts_body = {"lsts_armR_up", "lsts_armR_down", "lsts_armL_up", "lsts_armL_down"};

    void WearOn(const std::string& skeletonPth);
    void WearOnBackHair(const std::string& skeletonPth);
    void TakeOff(const std::string& skeletonPth);
    void TakeOffBackHair(const std::string& skeletonPth);
    // Empties every slot of the base body except the body slots.
    void ClearAllSlot();

    // The live skeleton. Nullable: null once the character is gone (or had no data).
    skeleton::Skeleton* _Skeleton() const;
    // Nullable: null when the character lacks the slot (or is gone).
    skeleton::Slot* GetSlot(const std::string& slotName);
    // The skin-coloured slots: the base body's slots with a setup attachment,
    // then the eight hand slots (absent ones skipped).
    std::vector<skeleton::Slot*> BodySlots();

    // Colour texts of six hex digits without "#". Writing tints the slots;
    // a text that is not a colour is logged and changes nothing.
    const std::string& BodyColorID() const { return bodyColorID; }
    void BodyColorID(const std::string& value);
    const std::string& FrontHairColorID() const { return fronthairColorID; }
    void FrontHairColorID(const std::string& value);
    const std::string& BackHairColorID() const { return backhairColorID; }
    void BackHairColorID(const std::string& value);

private:
    SpineItem() = default;
    void Build(const std::string& dataPath, engine::Node* createTarget, bool PlayDefautAnim, bool iscreateDressFx);
    // Puts the item's attachments on; false when the item does not exist.
    bool PutOn(const std::string& path, bool withClash);
    // Empties the slots the item names; false when the item does not exist.
    bool Strip(const std::string& path);
    void RestoreArms();
    // Nullable: the back-hair path of a hair item's path.
    std::optional<std::string> BackHairPath(const std::string& path) const;
    // Parses "#" + value into outColor; false (logged) when it is not a colour.
    bool ParseColor(const std::string& value);
    void Tint(std::initializer_list<const char*> slotNames);
    skeleton::Slot* SlotAt(int index) const;

    std::string fronthairColorID = "f3f6ff";
    std::string backhairColorID = "f3f6ff";
    std::string bodyColorID = "ffffff";
    std::vector<int> bodySlots;  // slot indices, built once
    bool bodySlotsBuilt = false;
    std::map<std::string, int> m_Slot;  // slot indices by name; -1: the character lacks it
};
