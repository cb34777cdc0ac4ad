#pragma once
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// The live state of one slot: its colour and the attachment it shows, which
// may come from any skeleton's data.
class Slot {
public:
    explicit Slot(const SlotData& data) : data_(&data) {}
    const SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    int bone() const { return data_->bone; }

    engine::Color color;

    // Nullable: null when the slot shows nothing.
    const AttachmentPtr& attachment() const { return attachment_; }
    void SetAttachment(AttachmentPtr attachment) { attachment_ = std::move(attachment); }
    void SetColor(engine::Color c) { color = c; }
    void SetColor(float r, float g, float b, float a) { color = {r, g, b, a}; }

private:
    const SlotData* data_;
    AttachmentPtr attachment_;
};

}  // namespace skeleton
