#include "game/meta/PetManager.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(PetManager, [] { PetManager::GetInstance().Init(); });
