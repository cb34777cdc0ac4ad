/*
 * Gives each test a whole headless game and clears the process-wide state around it. Boot builds
 * the harness and takes the first step, in which the game starts. Restart clears the singletons
 * but keeps the harness, so the new run knows the old one only through its saved data. References
 * to singletons are dead after any reset, while the harness stays the same across a restart.
 */
#include "tests/game/dress/GameFixture.h"

#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/language/CommonData.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/save/TZ_GameData.h"
#include "framework/ui/ClickEffect.h"
#include "framework/ui/GMActions.h"
#include "game/contest/MainData.h"
#include "game/contest/PKData.h"
#include "game/dress/DailyDataManager.h"
#include "game/dress/DressBodyData.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/WorksData.h"
#include "game/dress/screen/DressItemPool.h"
#include "game/dress/spine/SpineManager.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/GrowthData.h"
#include "game/meta/GuideData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/DressRewardPool.h"
#include "game/meta/LuckyWheelManager.h"
#include "game/meta/PetManager.h"
#include "game/meta/ShopData.h"
#include "sdk/controllers/AdsController.h"
#include "sdk/controllers/PayController.h"

namespace dress_test {

// The order at the top is fixed: the first three objects take their own listeners out as they are
// destroyed, so they must go while the event table is still filled. A new singleton with such
// clean-up belongs above Clear, any other below it.
void ResetGameState() {
    GuideManager::SetInstance(nullptr);  // its steps leave the event table first
    MainData::SetInstance(nullptr);  // it leaves the one-second tick first
    ShopData::SetInstance(nullptr);  // so does the shop
    TZ::EventCenter::Clear();
    TZ::PanelController::SetInstance(nullptr);
    TZ::CommonData::SetInstance(nullptr);
    TZ::LoaderManager::SetInstance(nullptr);
    // This and the next line reset two different classes that share a name, one inside TZ and one
    // outside.
    TZ::GameData::SetInstance(nullptr);
    GameData::SetInstance(nullptr);
    DailyDataManager::SetInstance(nullptr);
    DressData::SetInstance(nullptr);
    SpineManager::SetInstance(nullptr);
    DressBodyData::SetInstance(nullptr);
    GMActions::SetInstance(nullptr);
    ClickEffect::SetInstance(nullptr);
    CurrencyData::SetInstance(nullptr);
    GrowthData::SetInstance(nullptr);
    GuideData::SetInstance(nullptr);
    PKData::SetInstance(nullptr);
    PetManager::SetInstance(nullptr);
    LuckyWheelManager::SetInstance(nullptr);
    DressRewardPool::SetInstance(nullptr);
    TZ::AdsController::SetInstance(nullptr);
    TZ::PayController::SetInstance(nullptr);
    // A static flag outside the instance, so dropping the instance does not reset it; left true,
    // it would carry over into the next run.
    TZ::PayController::isInited = false;
    WorksData::SetInstance(nullptr);
    DressItemPool::SetInstance(nullptr);
}

// Resetting here as well as in TearDown covers singletons filled by tests that do not use this
// fixture.
void GameFixture::SetUp() { ResetGameState(); }

void GameFixture::TearDown() {
    // The harness is destroyed before the singletons, the reverse of Restart, where it has to live
    // on.
    game.reset();
    ResetGameState();
}

testing_support::GameHarness& GameFixture::Boot(testing_support::HarnessOptions options) {
    // A second Boot replaces the earlier harness, and references to that one end.
    game = std::make_unique<testing_support::GameHarness>(std::move(options));
    game->step();  // FrameWorkLanuch: the game's start step
    return *game;
}

void GameFixture::Restart() {
    // The old run's singletons and listeners go before the new run starts.
    ResetGameState();
    game->restart();
    game->step();
}

}  // namespace dress_test
