#pragma once
#include "sdk/pay/PayBase.h"

namespace Kp {

// Payment on Android, through the host's bridge.
class PayAndroid : public PayBase {
public:
    bool IsSupportExit() override;
    void OpenExitGame() override;
    bool IsMoreGameBtn() override;
    void OpenMoreGame() override;
};

}  // namespace Kp
