#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

namespace skeleton {

// One live pose of a skeleton data: bones, and slots in draw order.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const SkeletonDataPtr& dataPtr() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    // Nullable: null when the skeleton has no slot (bone) of that name.
    Slot* FindSlot(std::string_view name);
    Bone* FindBone(std::string_view name);
    // From this skeleton's own default skin. Nullable: null when absent.
    AttachmentPtr GetAttachment(int slotIndex, const std::string& name) const;
    // Shows this skeleton's own attachment `name` (empty: nothing) in a slot.
    // False when the slot or the attachment is unknown.
    bool SetAttachment(std::string_view slotName, const std::string& attachmentName);

    // Bones, slot colours and setup attachments as the data gives them.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    engine::Color color;  // tints every slot

private:
    SkeletonDataPtr data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace skeleton
