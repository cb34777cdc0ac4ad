#include "sdk/tool/ToolAndroid.h"

#include "sdk/core/AndroidBridge.h"

namespace Kp {

void ToolAndroid::ShockPhone() { AndroidBridge::Instance().CallFun("shockPhone"); }
void ToolAndroid::ShockPhoneTime(int64_t millseconds) { AndroidBridge::Instance().CallFun("shockPhoneTime", {millseconds}); }
void ToolAndroid::ApplicationExit() { AndroidBridge::Instance().CallFun("applicationExit"); }
void ToolAndroid::SetKeyEnable() { AndroidBridge::Instance().CallFun("setKeyEnable"); }
void ToolAndroid::ShowToast(const std::string& str) { AndroidBridge::Instance().CallFun("showToast", {str}); }

}  // namespace Kp
