#pragma once
#include "framework/utils/SingleTon.h"

// The saved characters; started with the game, filled by its own work.
class WorksData : public SingleTon<WorksData> {
public:
    void Init() {}
};
