#include "sdk/extend/Sys.h"

#include "platform/engine/Node.h"

namespace Kp::Extend {

engine::Node* Sys::FindChild(engine::Node* trans, const std::string& goName) {
    if (!trans) return nullptr;
    for (auto& child : trans->children())
        if (child->name() == goName) return child.get();
    for (auto& child : trans->children())
        if (auto* hit = FindChild(child.get(), goName)) return hit;
    return nullptr;
}

}  // namespace Kp::Extend
