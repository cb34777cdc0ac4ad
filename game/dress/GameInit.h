#pragma once
#include "framework/launch/IGame.h"
#include "platform/engine/Object.h"

namespace engine {
class Node;
}

// The game's entry class: hands the asset loader to the framework, starts
// every data singleton in its fixed order once the framework is up, and
// opens the start screen.
class GameInit : public TZ::IGame {
public:
    void InitGame() override;
    // The start step, on FrameWorkLanuch.
    void Start();
    void OnAppBack(float exitTime);
    // The rating reward, once per player.
    void UnlockRewardDress();

    // Nullable: the launcher's node, null once the scene is gone.
    engine::Ref<engine::Node> launcherTransform;
};
