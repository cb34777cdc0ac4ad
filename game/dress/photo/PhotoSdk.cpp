/*
 * Each call completes at once, so a reward runs before ShowRewardAd returns.
 */
#include "game/dress/photo/PhotoSdk.h"

namespace PhotoSdk {

bool DressEndOn() { return false; }

void ShowRewardAd(std::function<void()> reward) {
    if (reward) reward();
}

void CloseBanner() {}
void ShowBanner() {}

}  // namespace PhotoSdk
