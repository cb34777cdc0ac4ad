/*
 * Looks up parts of the shared setup by name, with one linear scan serving all the finders. The
 * pointers returned lead into the data's own vectors, so they are good only while the data lives
 * and those vectors are unchanged.
 */
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {
namespace {

template <class T>
const T* FindByName(const std::vector<T>& items, std::string_view name) {
    // The first match wins when names repeat.
    for (const auto& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

}  // namespace

const BoneData* SkeletonData::FindBone(std::string_view n) const { return FindByName(bones, n); }
const SlotData* SkeletonData::FindSlot(std::string_view n) const { return FindByName(slots, n); }
const Animation* SkeletonData::FindAnimation(std::string_view n) const { return FindByName(animations, n); }
const EventData* SkeletonData::FindEvent(std::string_view n) const { return FindByName(events, n); }

int SkeletonData::FindSlotIndex(std::string_view n) const {
    const SlotData* slot = FindSlot(n);
    return slot ? slot->index : -1;
}

}  // namespace skeleton
