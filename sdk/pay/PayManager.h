#pragma once
#include "sdk/extend/MonoSingleton.h"
#include "sdk/pay/PayBase.h"

namespace Kp {

// The SDK's payment manager; the host sends its pay answers to "PayManager".
class PayManager : public Extend::MonoSingleton<PayManager, PayBase>, public Extend::SingletonInterface<PayManager> {
public:
    static constexpr const char* kObjectName = "PayManager";

    void init() override;

    bool IsSupportExit() { return mInterface->IsSupportExit(); }
    void OpenExitGame() { mInterface->OpenExitGame(); }
    bool IsMoreGameBtn() { return mInterface->IsMoreGameBtn(); }
    void OpenMoreGame() { mInterface->OpenMoreGame(); }
};

}  // namespace Kp
