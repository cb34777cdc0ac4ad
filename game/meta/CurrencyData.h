#pragma once
#include "framework/utils/SingleTon.h"

// Gold and hearts; started with the game, filled by its own work.
class CurrencyData : public SingleTon<CurrencyData> {
public:
    void Init() {}
};
