/*
 * Turns the advertising controller's callbacks into writes on GameData and ShopData; the object
 * holds no state of its own, so a second Install can replace the first without losing anything.
 */
#include "game/meta/AdsBookkeeping.h"

#include <memory>

#include "game/dress/GameData.h"
#include "game/meta/ShopData.h"
#include "sdk/controllers/AdsController.h"

namespace {

// No interstitial for the cool-down after an advertisement.
void HoldInterstitials() {
    auto& game = GameData::GetInstance();
    game.insertCanShow = false;
    game.insertTime = game.GetInsertCD();
}

}  // namespace

void AdsBookkeeping::Install() { TZ::AdsController::Instance().bookkeeping = std::make_unique<AdsBookkeeping>(); }

void AdsBookkeeping::RewardVideoSucceeded() {
    // The video setting is only tested against zero, which switches the hold off; the length of
    // the hold comes from GetInsertCD, as after an interstitial.
    if (GameData::GetInstance().GetInsertCDForVideo() != 0) HoldInterstitials();
}

void AdsBookkeeping::PlayingAds(bool isPlay) { GameData::GetInstance().isAdPlayed = isPlay; }

void AdsBookkeeping::AdClosed(bool interstitial) {
    GameData::GetInstance().SaveAllADNum();
    if (interstitial) HoldInterstitials();
}

void AdsBookkeeping::InterstitialShown() { ShopData::GetInstance().SaveDailyInterADNum(); }

void AdsBookkeeping::RewardDelivered() { GameData::GetInstance().isRewardAdsCom = true; }
