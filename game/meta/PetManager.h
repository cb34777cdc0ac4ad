#pragma once
#include "framework/utils/SingleTon.h"

// Owned and current pets; started with the game, filled by its own work.
class PetManager : public SingleTon<PetManager> {
public:
    void Init() {}
};
