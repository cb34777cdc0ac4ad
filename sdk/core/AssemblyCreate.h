#pragma once

namespace Kp {

// Marks the SDK's own code; it holds nothing and nothing makes one.
class AssemblyCreate {
public:
    AssemblyCreate() = default;
};

}  // namespace Kp
