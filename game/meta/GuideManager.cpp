#include "game/meta/GuideManager.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(GuideManager, [] { GuideManager::GetInstance().Init(); });
