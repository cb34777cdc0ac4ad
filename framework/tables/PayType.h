#pragma once

namespace TZ {

// The shop's products, as the purchase table numbers them.
enum class PayType {
    Unlock_50_Clothing = 1,
    Remove_Interstitial_AD = 2,
    Buy_Few_Coin = 3,
    Buy_Many_Coin = 4,
    Special_Gift_AD = 5,
};

}  // namespace TZ
