#pragma once
#include <string>

namespace Kp::Extend {

// Where a manager's object would sit in the scene hierarchy. Managers are
// found by their object's name, so nothing reads it.
struct MonoSingletonPath {
    std::string PathInHierarchy;
};

}  // namespace Kp::Extend
