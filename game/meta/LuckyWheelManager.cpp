#include "game/meta/LuckyWheelManager.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(LuckyWheelManager, [] { LuckyWheelManager::GetInstance().Init(); });
