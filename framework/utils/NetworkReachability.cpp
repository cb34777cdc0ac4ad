#include "framework/utils/NetworkReachability.h"

#include "platform/host/Bridge.h"

namespace TZ {

namespace {
constexpr const char* kHostActivityClass = "com.corvane.game.MainActivity";
}

bool IsNetworkConnected() { return host::Bridge::Get().CallBool(kHostActivityClass, "IsNetworkConnected"); }

NetworkReachability InternetReachability() {
    return IsNetworkConnected() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace TZ
