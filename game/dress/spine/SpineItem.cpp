/*
 * Dresses a character by pointing the slots of its live skeleton at attachments taken from the
 * skeleton data of items. Wearing and taking off both fetch that data through SpineManager and
 * match slots by name, with GetSlot turning names into cached indices. PutOn starts a WaitWear
 * routine for slots that have a clash rule; the routine keeps what it removes in slotUnload, and
 * RestoreArms reads it back when a coat comes off. Colours take their own path: a setter parses
 * the text into outColor and, only if that works, stores the text and tints.
 */
#include "game/dress/spine/SpineItem.h"

#include <charconv>

#include "framework/assets/LoaderManager.h"
#include "framework/launch/GameLanuch.h"
#include "game/dress/ConstClass.h"
#include "game/dress/DressData.h"
#include "game/dress/spine/SpineManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace {

// BodySlots adds these by name, so they count as body slots even where the base body gives them no
// setup attachment.
constexpr const char* kHandSlots[] = {"handR1", "handR2", "handR3", "handR4", "handL1", "handL2", "handL3", "handL4"};

// The clash step: one frame later, so that every item worn in the same
// frame is on first. Holds the character weakly: a character that is gone
// by then is left alone.
engine::Routine WaitWear(std::weak_ptr<SpineItem> weak, std::string slotName) {
    co_await engine::NextFrame();
    std::shared_ptr<SpineItem> item = weak.lock();
    // The character object and its view can end separately: the lock may succeed after the view
    // was destroyed, so the skeleton is tested as well.
    if (!item || !item->_Skeleton()) co_return;
    // Looked up by name after the wait, so no pointer into the table is held across the frame.
    const ClashObject* rule = SpineManager::GetInstance().FindClash(slotName);
    if (!rule) co_return;
    // The text "null" means the rule acts unconditionally; otherwise the named slot must show an
    // attachment at this moment.
    if (rule->equipped != "null") {
        skeleton::Slot* equipped = item->GetSlot(rule->equipped);
        if (!equipped || !equipped->attachment()) co_return;
    }
    for (const std::string& name : rule->unload) {
        skeleton::Slot* slot = item->GetSlot(name);
        if (!slot) continue;
        // Remembered before the slot is emptied; in the other order only null would be stored.
        item->slotUnload[name] = slot->attachment();
        slot->SetAttachment(nullptr);
    }
}

// True only when the whole text is one int: "1234" gives 1234, while "1234b" stops at the b and
// fails, as do an empty text and a number too large for int. The value may have been written even
// when the result is false.
bool IsDecimal(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::shared_ptr<SpineItem> SpineItem::Create(const std::string& dataPath, engine::Node* createTarget, bool PlayDefautAnim,
                                             bool iscreateDressFx) {
    // The constructor is private, which rules out make_shared. The shared pointer must exist
    // before any wear, because PutOn calls weak_from_this.
    std::shared_ptr<SpineItem> item(new SpineItem());
    item->Build(dataPath, createTarget, PlayDefautAnim, iscreateDressFx);
    return item;
}

void SpineItem::Build(const std::string& dataPath, engine::Node* createTarget, bool PlayDefautAnim, bool iscreateDressFx) {
    // The switch is read once here; setting DisableAni later does not stop the loop started below.
    const bool play = PlayDefautAnim && !SpineManager::GetInstance().DisableAni;
    playerData = SpineManager::LoadGroupSkeleton(dataPath);
    if (TZ::ILoader* loader = TZ::LoaderManager::Instance().loader())
        mat = loader->GetGroupAssetsFromAB<engine::MaterialAsset>(dataPath, ConstClass::DefaultSpineMatName);
    skeleton::SkeletonDataPtr data = playerData ? playerData->GetSkeletonData() : nullptr;
    // Missing data is logged but does not end the build. The node is still made, and later
    // operations return early on a null _Skeleton().
    if (!data) engine::LogError("spine not find:" + dataPath);

    // Our graphic draws with the canvas's own shader; the material is kept
    // for whoever reads it, and one graphic draws every texture run.
    engine::Node* view = engine::Node::Create("SkeletonGraphic", createTarget);
    auto* graphic = view->AddComponent<skeleton::SkeletonGraphic>();
    _SkeletonView = graphic;
    graphic->Initialize(data);
    if (play && data) graphic->animationState()->SetAnimation(0, ConstClass::DefaultAnim, true);

    if (iscreateDressFx) {
        engine::Node* spawn = engine::Node::Create("Spawn", view);
        spawn->SetLocalScale({1, 1, 1});
        spawn->SetLocalPosition({0, 0, 0});
        auto* follower = spawn->AddComponent<skeleton::BoneFollower>();
        follower->SetBone(graphic, "role");
        _boneFollower = follower;
    }
}

skeleton::Skeleton* SpineItem::_Skeleton() const {
    skeleton::SkeletonGraphic* graphic = _SkeletonView.get();
    return graphic ? graphic->skeleton() : nullptr;
}

// The -1 cached for an absent slot fails the range test and comes back as null. The pointer refers
// into the skeleton's own slot list, so use it at once and do not keep it.
skeleton::Slot* SpineItem::SlotAt(int index) const {
    skeleton::Skeleton* skel = _Skeleton();
    if (!skel || index < 0 || index >= static_cast<int>(skel->slots().size())) return nullptr;
    return &skel->slots()[static_cast<size_t>(index)];
}

// Caches indices rather than pointers, and caches misses too, so each name is searched once. The
// cache is never cleared, which holds because Build gives the view its data a single time.
skeleton::Slot* SpineItem::GetSlot(const std::string& slotName) {
    skeleton::Skeleton* skel = _Skeleton();
    if (!skel) return nullptr;
    auto it = m_Slot.find(slotName);
    if (it == m_Slot.end()) it = m_Slot.emplace(slotName, skel->data().FindSlotIndex(slotName)).first;
    return SlotAt(it->second);
}

// For a hair item "1234" the result is "1234b". That text is no longer decimal, so a back part
// never yields a back part of its own.
std::optional<std::string> SpineItem::BackHairPath(const std::string& path) const {
    int id = 0;
    if (!IsDecimal(path, id)) return std::nullopt;
    const DressUpJsonObject* row = DressData::GetInstance().GetDressForID(id);
    if (!row || row->BigEquipTypeID != BigEquipType::Hair) return std::nullopt;
    return path + "b";
}

// Walks the item's slots that have a setup attachment and skips those the character lacks. On
// false nothing has changed, SaveData included.
bool SpineItem::PutOn(const std::string& path, bool withClash) {
    skeleton::SkeletonDataPtr itemData = SpineManager::GetInstance().GetItemData(path);
    if (!itemData || !_Skeleton()) return false;
    for (const skeleton::SlotData& slotData : itemData->slots) {
        if (slotData.attachmentName.empty()) continue;
        skeleton::Slot* slot = GetSlot(slotData.name);
        if (!slot) continue;
        // The skin is searched with the item's own slot index, while the target slot was found by
        // name: the same slot may sit at different indices in the two skeletons.
        skeleton::AttachmentPtr attachment = itemData->defaultSkin.Find(slotData.index, slotData.attachmentName);
        slot->SetAttachment(attachment);
        // What a coat took off an earlier outfit is not brought back once
        // this wear has filled the slot.
        if (attachment) slotUnload.erase(slotData.name);
        // One routine is started per slot with a rule, not per item. Without a launcher the clash
        // step is skipped and the item stays on as worn.
        if (withClash && SpineManager::GetInstance().FindClash(slotData.name)) {
            if (TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get())
                launcher->StartRoutine(WaitWear(weak_from_this(), slotData.name));
        }
    }
    // A back-hair part gets its own entry beside the hair item. ClearSpineAnimation dresses the
    // character again from these keys.
    SaveData.insert(path, true);
    return true;
}

// The back part is tried only after the item itself went on, so an unknown path costs a single
// lookup.
void SpineItem::WearOn(const std::string& skeletonPth) {
    if (!PutOn(skeletonPth, true)) return;
    if (auto back = BackHairPath(skeletonPth)) WearOnBackHair(*back);
}

void SpineItem::WearOnBackHair(const std::string& skeletonPth) { PutOn(skeletonPth, false); }

// Slots are emptied by name, whatever they show now. When one item replaces another in the same
// slots, take the old one off before wearing the new one.
bool SpineItem::Strip(const std::string& path) {
    skeleton::SkeletonDataPtr itemData = SpineManager::GetInstance().GetItemData(path);
    if (!itemData || !_Skeleton()) return false;
    for (const skeleton::SlotData& slotData : itemData->slots) {
        if (slotData.attachmentName.empty()) continue;
        if (skeleton::Slot* slot = GetSlot(slotData.name)) slot->SetAttachment(nullptr);
        // A slot of this name marks the item as a coat, whose removal uncovers the arms beneath.
        if (slotData.name == "coat_body") RestoreArms();
    }
    // What was remembered for these slots belonged to the outfit now taken
    // apart; a later coat take-off must not bring it back.
    for (const skeleton::SlotData& slotData : itemData->slots)
        if (!slotData.attachmentName.empty()) slotUnload.erase(slotData.name);
    SaveData.erase(path);
    return true;
}

// Picks one set of arms by the body slot that shows an attachment, the dress before the
// long-sleeve top. With dress_body showing, up to four remembered dress arms go back; with neither
// showing, nothing happens.
void SpineItem::RestoreArms() {
    auto shows = [this](const char* name) {
        skeleton::Slot* slot = GetSlot(name);
        return slot && slot->attachment();
    };
    const std::array<std::string, 4>* arms = shows("dress_body") ? &dress : shows("lsts_body") ? &lsts_body : nullptr;
    if (!arms) return;
    for (const std::string& name : *arms) {
        auto it = slotUnload.find(name);
        // A null entry means the slot was already empty when the rule acted, so there is nothing
        // to put back.
        if (it == slotUnload.end() || !it->second) continue;
        if (skeleton::Slot* slot = GetSlot(name)) slot->SetAttachment(it->second);
    }
}

void SpineItem::TakeOff(const std::string& skeletonPth) {
    if (!Strip(skeletonPth)) return;
    if (auto back = BackHairPath(skeletonPth)) TakeOffBackHair(*back);
}

void SpineItem::TakeOffBackHair(const std::string& skeletonPth) { Strip(skeletonPth); }

// Changes only what the slots show. SaveData keeps its entries, so a later ClearSpineAnimation
// puts those items on again.
void SpineItem::ClearAllSlot() {
    skeleton::SkeletonDataPtr base = playerData ? playerData->GetSkeletonData(true) : nullptr;
    if (!base || !_Skeleton()) return;
    std::vector<skeleton::Slot*> body = BodySlots();
    for (const skeleton::SlotData& slotData : base->slots) {
        skeleton::Slot* slot = GetSlot(slotData.name);
        // Comparing addresses works because both pointers come from SlotAt and refer into the same
        // slot list.
        if (!slot || std::find(body.begin(), body.end(), slot) != body.end()) continue;
        slot->SetAttachment(nullptr);
    }
}

// Indices are collected on the first call with a live skeleton; pointers are resolved anew on each
// call, so a destroyed view gives an empty list.
std::vector<skeleton::Slot*> SpineItem::BodySlots() {
    if (!bodySlotsBuilt && _Skeleton()) {
        // Set before loading, so a failed load is not tried again and the list then holds the hand
        // slots only.
        bodySlotsBuilt = true;
        skeleton::SkeletonDataAssetPtr asset = SpineManager::LoadGroupSkeleton(ConstClass::DefaultRole);
        skeleton::SkeletonDataPtr base = asset ? asset->GetSkeletonData() : nullptr;
        auto add = [this](const std::string& name) {
            // Called for its effect on m_Slot. Without it, operator[] would insert 0 for an
            // unknown name, and slot 0 would pass as a body slot.
            GetSlot(name);
            if (int index = m_Slot[name]; index >= 0) bodySlots.push_back(index);
        };
        if (base)
            for (const skeleton::SlotData& slotData : base->slots)
                if (!slotData.attachmentName.empty()) add(slotData.name);
        for (const char* hand : kHandSlots) add(hand);
    }
    std::vector<skeleton::Slot*> out;
    for (int index : bodySlots)
        if (skeleton::Slot* slot = SlotAt(index)) out.push_back(slot);
    return out;
}

// Parses into a local first, so a bad text leaves outColor as it was.
bool SpineItem::ParseColor(const std::string& value) {
    engine::Color parsed;
    if (!engine::ParseHexColor("#" + value, parsed)) {
        engine::LogWarning("colour is not a hex colour, kept the current one: " + value);
        return false;
    }
    outColor = parsed;
    return true;
}

void SpineItem::Tint(std::initializer_list<const char*> slotNames) {
    for (const char* name : slotNames)
        if (skeleton::Slot* slot = GetSlot(name)) slot->SetColor(outColor);
}

void SpineItem::BodyColorID(const std::string& value) {
    if (!ParseColor(value)) return;
    // Stored only after a successful parse, so the getter returns the default or a text that has
    // parsed. ClearSpineAnimation relies on this when it writes the text back.
    bodyColorID = value;
    for (skeleton::Slot* slot : BodySlots()) slot->SetColor(outColor);
}

void SpineItem::FrontHairColorID(const std::string& value) {
    if (!ParseColor(value)) return;
    fronthairColorID = value;
    Tint({ConstClass::FrontHairSlotName, ConstClass::FrontHairSlotName2});
}

void SpineItem::BackHairColorID(const std::string& value) {
    if (!ParseColor(value)) return;
    backhairColorID = value;
    Tint({ConstClass::BackHairSlotName, ConstClass::BackHairSlotName2});
}
