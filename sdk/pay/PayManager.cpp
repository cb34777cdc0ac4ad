#include "sdk/pay/PayManager.h"

#include "sdk/pay/PayAndroid.h"

namespace Kp {

void PayManager::init() {
    if (!mInterface) mInterface = std::make_unique<PayAndroid>();
    mInterface->init();
}

}  // namespace Kp
