#pragma once
#include "framework/utils/SingleTon.h"

// The contest model; started with the game, filled by its own work.
class PKData : public SingleTon<PKData> {
public:
    void Init() {}
};
