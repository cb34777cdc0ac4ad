#pragma once
#include <functional>
#include <string>

namespace host {

class SimHost;

// In the window: a shown advertisement (not the banner) covers the screen
// with a countdown and a close button. Closing it after the countdown is a
// completed advertisement; closing it earlier skips it (no reward). Lets a
// rewarded unlock be played through by hand. `isRewarded` tells the
// rewarded placements (the game's names); unset, none is.
void InstallAdOverlay(SimHost& host, float seconds = 5, std::function<bool(const std::string& adName)> isRewarded = {});
// The overlay's text: "Advertisement", the seconds left, and once a
// rewarded video ran to its end, "reward earned".
std::string Caption(bool rewarded, float secondsLeft);

}  // namespace host
