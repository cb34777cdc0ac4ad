#include "game/meta/ShopData.h"

#include "game/dress/GameData.h"
#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(ShopData, [] { ShopData::GetInstance().Init(); });

void ShopData::Init() {
    GameData::GetInstance().isRemoveInterstitialAD = [] { return ShopData::GetInstance().isRemoveInterstitialAD; };
}
