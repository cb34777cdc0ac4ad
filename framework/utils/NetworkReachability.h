#pragma once

namespace TZ {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The host activity's "IsNetworkConnected".
bool IsNetworkConnected();
// The host tells connected or not, so a connection counts as the local network.
NetworkReachability InternetReachability();

}  // namespace TZ
