#pragma once
#include "framework/utils/SingleTon.h"

// The shop's data; started with the game, filled by its own work.
class ShopData : public SingleTon<ShopData> {
public:
    bool isRemoveInterstitialAD = false;

    // Tells the game data whether interstitials are removed.
    void Init();
};
