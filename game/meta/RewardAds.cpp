/*
 * Passes the callback to the SDK's rewarded ad by move and keeps no state.
 */
#include "game/meta/RewardAds.h"

#include "sdk/facade/AdType.h"
#include "sdk/facade/HexloSDKControl.h"

namespace RewardAds {

void Show(std::function<void()> onReward) { HexloSDKControl::Instance().ShowRewardAd(std::move(onReward), AdType::sign_mfzs); }

}  // namespace RewardAds
