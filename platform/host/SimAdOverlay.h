#pragma once

namespace host {

class SimHost;

// In the window: a shown advertisement (not the banner) covers the screen
// with a countdown and a close button. Closing it after the countdown is a
// completed advertisement; closing it earlier skips it (no reward). Lets a
// rewarded unlock be played through by hand.
void InstallAdOverlay(SimHost& host, float seconds = 5);

}  // namespace host
