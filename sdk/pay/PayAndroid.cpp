#include "sdk/pay/PayAndroid.h"

#include "sdk/core/AndroidBridge.h"

namespace Kp {

bool PayAndroid::IsSupportExit() { return AndroidBridge::Instance().CallFun<bool>("isSupportExit"); }
void PayAndroid::OpenExitGame() { AndroidBridge::Instance().CallFun("openExitGame"); }
bool PayAndroid::IsMoreGameBtn() { return AndroidBridge::Instance().CallFun<bool>("isMoreGameBtn"); }
void PayAndroid::OpenMoreGame() { AndroidBridge::Instance().CallFun("openMoreGame"); }

}  // namespace Kp
