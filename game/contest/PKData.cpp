#include "game/contest/PKData.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(PKData, [] { PKData::GetInstance().Init(); });
