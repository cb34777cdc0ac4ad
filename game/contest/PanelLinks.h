#pragma once
#include <string>

#include "framework/panels/PanelTypes.h"

// Screens reached from the home screen that other parts of the game build.
// A screen that is not built into this game yet leaves the player where
// they are, with a log line, instead of an empty screen.
namespace PanelLinks {

bool IsBuilt(const std::string& panelName);
// Opens the panel when it is built; false (logged) otherwise.
bool Open(const std::string& panelName, const TZ::PanelParams& para = {});
// Closes `current` and opens `next` when `next` is built; false (logged,
// nothing closed) otherwise.
bool Replace(const std::string& current, const std::string& next, const TZ::PanelParams& para = {});

}  // namespace PanelLinks
