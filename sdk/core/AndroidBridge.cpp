#include "sdk/core/AndroidBridge.h"

#include "platform/engine/Log.h"
#include "platform/host/HostClassNames.h"

namespace Kp {

void AndroidBridge::OnSingletonInit() {
    hostGeneration_ = host::Bridge::Generation();
    androidBridgeClass.clear();
    curActivity.clear();
    auto& bridge = host::Bridge::Get();
    for (const char* name : {host::kSdkBridgeClass, host::kSdkBridgeFallbackClass}) {
        if (bridge.HasClass(name)) {
            androidBridgeClass = name;
            break;
        }
        engine::LogWarning(std::string("AndroidBridge:OnsingletonInit can't find '") + name + "'");
    }
    if (bridge.HasClass(host::kActivityClass)) curActivity = host::kActivityClass;
    else engine::LogError("AndroidManger curActivity is null !");
}

void AndroidBridge::Refresh() {
    if (hostGeneration_ != host::Bridge::Generation()) OnSingletonInit();
}

host::Value AndroidBridge::Call(const std::string& funName, const Args& args) {
    Refresh();
    if (!androidBridgeClass.empty()) return host::Bridge::Get().CallStatic(androidBridgeClass, funName, args);
    if (curActivity.empty()) return {};
    return host::Bridge::Get().CallStatic(curActivity, funName, args);
}

void AndroidBridge::CallFun(const std::string& funName, const Args& args) { Call(funName, args); }

void AndroidBridge::CallActivityFun(const std::string& funName, const Args& args) {
    Refresh();
    if (!curActivity.empty()) host::Bridge::Get().CallStatic(curActivity, funName, args);
}

}  // namespace Kp
