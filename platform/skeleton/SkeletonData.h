#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Skin.h"

namespace skeleton {

struct BoneData {
    int index = 0;
    std::string name;
    int parent = -1;  // index; bones come after their parent
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    int index = 0;
    std::string name;
    int bone = 0;
    engine::Color color;
    std::string attachmentName;  // setup attachment; empty for none
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// The setup of one skeleton, loaded once and shared by every Skeleton made
// from it: bones, slots in draw order, the default skin, animations, events.
class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    Skin defaultSkin;
    std::vector<Animation> animations;
    std::vector<EventData> events;

    // Nullable finders: null (or -1) when the name is unknown.
    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace skeleton
