#pragma once
#include <string>

namespace engine {
class Node;
}

namespace Kp::Extend {

class Sys {
public:
    // A direct child named goName first, else depth first through the
    // children in order. Nullable: null when nothing has that name.
    static engine::Node* FindChild(engine::Node* trans, const std::string& goName);
};

}  // namespace Kp::Extend
