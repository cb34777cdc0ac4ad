/*
 * Brings the game up in two stages. InitGame sets up the asset loader and subscribes to the
 * framework's events; Start then runs the registered data steps in slot order and opens the first
 * panel. Later returns to the app arrive at OnAppBack, which may hand out the rating reward.
 */
#include "game/dress/GameInit.h"

#include <memory>

#include "framework/assets/AssetBundleLoader.h"
#include "framework/assets/LoaderManager.h"
#include "framework/events/EventCenter.h"
#include "framework/launch/GameLanuch.h"
#include "framework/panels/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/EffectFunction.h"
#include "game/dress/DressData.h"
#include "game/dress/GameData.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/SuitRewardType.h"
#include "platform/engine/Node.h"
#include "sdk/facade/HexloSDKControl.h"

QUEN_REGISTER_GAME(GameInit);

void GameInit::InitGame() {
    TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
    TZ::LoaderManager::Instance().Init(std::make_unique<TZ::AssetBundleLoader>(), launcher);
    TZ::EventCenter::AddListener(TZ::FrameEventType::FrameWorkLanuch, this, &GameInit::Start);
    TZ::EventCenter::AddListener(TZ::FrameEventType::OnAppBack, this, &GameInit::OnAppBack);
    if (launcher) launcherTransform = launcher->node();
}

// The order matters: slots 0 to 11 fill the data singletons, InitMusicData is broadcast next, and
// the guide step in slot 12 follows. GameData::Init has installed the facade's cool-down callback
// by the time the facade is touched.
void GameInit::Start() {
    // The home screen's clips ask whether the photo screen came from dressing.
    EffectFunction::isOpenDressCut = []() -> bool& { return DressData::GetInstance().isOpenDressCut; };
    for (int slot = 0; slot < GameStartSteps::kDataSlotCount; ++slot) GameStartSteps::Run(static_cast<GameStartSlot>(slot));
    TZ::EventCenter::Broadcast(EventType::InitMusicData);
    GameStartSteps::Run(GameStartSlot::GuideManager);
    // The SDK facade runs from the start: configuration, timed interstitial, back key.
    HexloSDKControl::Instance();
    TZ::PanelController::Instance().Open("StartPanel");
}

void GameInit::OnAppBack(float exitTime) {
    // Exactly 5 does not count. ExitGameID is not reset here, so a later return can pass this test
    // again; the saved flag in UnlockRewardDress stops a second reward.
    if (exitTime > 5 && GameData::GetInstance().ExitGameID == 6) UnlockRewardDress();
}

void GameInit::UnlockRewardDress() {
    auto& save = TZ::LocalDataManager::Instance();
    if (save.ReadGlobleData("IsRewardPraise", false)) return;
    // Saved before the panel opens, so leaving the app while the pop-up shows does not bring the
    // reward up again.
    save.SaveGlobleData("IsRewardPraise", true);
    TZ::PanelController::Instance().Open("GrowthRewardPanel", {SuitRewardType::Praise});
}
