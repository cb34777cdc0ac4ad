#pragma once
#include <functional>

// The photo screens' door to the publisher SDK facade: the dress-end switch,
// rewarded videos for unlocks and the banner. A stand-in until the facade
// is part of the game: the switch is off, a video rewards at once (as the
// facade's test mode does) and the banner calls do nothing.
namespace PhotoSdk {
bool DressEndOn();
void ShowRewardAd(std::function<void()> reward);
void CloseBanner();
void ShowBanner();
}  // namespace PhotoSdk
