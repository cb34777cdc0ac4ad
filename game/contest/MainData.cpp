#include "game/contest/MainData.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(MainData, [] { MainData::GetInstance().Init(); });
