#pragma once
#include <functional>

// The rewarded advertisement of the shop's daily rows and the sign-in's
// catch-up (placement sign_mfzs): `onReward` runs once the player earned it.
namespace RewardAds {
void Show(std::function<void()> onReward);
}
