#pragma once
#include "framework/utils/SingleTon.h"

// The growth road's data and guide flags; started with the game, filled by its own work.
class GrowthData : public SingleTon<GrowthData> {
public:
    void Init() {}
};
