/*
 * Asks the host on each call and maps its yes or no to a reachability value;
 * ReachableViaCarrierDataNetwork is never returned.
 */
#include "framework/utils/NetworkReachability.h"

#include "framework/utils/HostClasses.h"
#include "platform/host/Bridge.h"

namespace TZ {

bool IsNetworkConnected() { return host::Bridge::Get().CallBool(kHostActivityClass, "IsNetworkConnected"); }

NetworkReachability InternetReachability() {
    return IsNetworkConnected() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace TZ
