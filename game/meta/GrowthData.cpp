#include "game/meta/GrowthData.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(GrowthData, [] { GrowthData::GetInstance().Init(); });
