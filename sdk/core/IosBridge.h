#pragma once

namespace Kp {

// The iOS counterpart of AndroidBridge. No SDK manager installs an iOS
// platform (the Android one serves every platform), so it carries no calls.
class IosBridge {
public:
    IosBridge() = default;
};

}  // namespace Kp
