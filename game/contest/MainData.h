#pragma once
#include "framework/utils/SingleTon.h"

// The home screen's data; started with the game, filled by its own work.
class MainData : public SingleTon<MainData> {
public:
    void Init() {}
};
