/*
 * Holds one live pose built from shared skeleton data, with a bone and a slot for each entry
 * there. Callers change local bone values and slots, then call UpdateWorldTransform to bring the
 * world transforms up to date. Bones point into the data, so the shared pointer kept here must
 * outlive them.
 */
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (const auto& b : data_->bones) bones_.emplace_back(b);
    slots_.reserve(data_->slots.size());
    for (const auto& s : data_->slots) slots_.emplace_back(s);
    // Bones take their setup pose in their constructor, but setup attachments need the skin lookup
    // and are filled in here.
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.name() == name) return &s;
    return nullptr;
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.data().name == name) return &b;
    return nullptr;
}

AttachmentPtr Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
    if (name.empty()) return nullptr;
    return data_->defaultSkin.Find(slotIndex, name);
}

bool Skeleton::SetAttachment(std::string_view slotName, const std::string& attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    // An empty name is a request to clear the slot and succeeds, while an unknown name returns
    // false and leaves the slot as it was.
    if (attachmentName.empty()) {
        slot->SetAttachment(nullptr);
        return true;
    }
    AttachmentPtr a = GetAttachment(slot->data().index, attachmentName);
    if (!a) return false;
    slot->SetAttachment(std::move(a));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) {
        s.color = s.data().color;
        s.SetAttachment(GetAttachment(s.data().index, s.data().attachmentName));
    }
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough because parents come before their children, so the parent's world is
    // already current. With no rotation or scaling, a root at x 10 and a child at x 5 put the
    // child at 15.
    for (auto& b : bones_) b.world = b.parent() < 0 ? b.Local() : bones_[b.parent()].world * b.Local();
}

}  // namespace skeleton
