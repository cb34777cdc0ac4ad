#pragma once
#include "platform/host/HostClassNames.h"

namespace TZ {

// Host classes the framework calls by name.
inline constexpr const char* kHostUtilsClass = host::kUtilsClass;
inline constexpr const char* kHostToolSdkClass = host::kToolSdkClass;
inline constexpr const char* kHostMediaScannerClass = host::kMediaScannerClass;
inline constexpr const char* kHostActivityClass = host::kActivityClass;

}  // namespace TZ
