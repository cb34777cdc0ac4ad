#include "game/meta/CurrencyData.h"

#include "game/dress/GameStartSteps.h"

QUEN_GAME_START_STEP(CurrencyData, [] { CurrencyData::GetInstance().Init(); });
