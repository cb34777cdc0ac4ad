#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/skeleton/Attachment.h"

namespace skeleton {

// Attachments by (slot index, attachment name).
class Skin {
public:
    void Set(int slotIndex, const std::string& name, AttachmentPtr attachment) {
        entries_[{slotIndex, name}] = std::move(attachment);
    }
    // Nullable: null when the skin has no such attachment.
    AttachmentPtr Find(int slotIndex, const std::string& name) const {
        auto it = entries_.find({slotIndex, name});
        return it == entries_.end() ? nullptr : it->second;
    }
    size_t size() const { return entries_.size(); }

private:
    std::map<std::pair<int, std::string>, AttachmentPtr> entries_;
};

}  // namespace skeleton
