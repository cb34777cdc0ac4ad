#pragma once
#include "framework/utils/SingleTon.h"

// The lucky wheel; started with the game, filled by its own work.
class LuckyWheelManager : public SingleTon<LuckyWheelManager> {
public:
    void Init() {}
};
