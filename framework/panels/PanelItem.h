#pragma once
#include <string>

#include "framework/panels/PanelTypes.h"

namespace TZ {

// A queued panel: its full type name and its open parameters.
struct PanelItem {
    std::string panel;
    PanelParams para;
};

}  // namespace TZ
