#pragma once
#include <string>

namespace Kp {

// The payment platform interface (the part this build carries so far).
class PayBase {
public:
    virtual ~PayBase() = default;
    virtual void init() {}
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
};

}  // namespace Kp
