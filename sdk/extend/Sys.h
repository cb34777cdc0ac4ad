#pragma once
#include <string>

#include "platform/engine/Node.h"

namespace Kp::Extend {

class Sys {
public:
    // A direct child named goName first, else depth first through the
    // children in order. Nullable: null when nothing has that name.
    static engine::Node* FindChild(engine::Node* trans, const std::string& goName);
    // The nearest parent (not `transform` itself) with a T. Nullable: null
    // when no parent has one.
    template <class T>
    static T* FindParent(engine::Node* transform) {
        for (engine::Node* n = transform ? transform->parent() : nullptr; n; n = n->parent())
            if (T* found = n->GetComponent<T>()) return found;
        return nullptr;
    }
};

}  // namespace Kp::Extend
