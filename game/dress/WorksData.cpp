#include "game/dress/WorksData.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(WorksData, [] { WorksData::GetInstance().Init(); });
