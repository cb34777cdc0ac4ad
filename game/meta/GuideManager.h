#pragma once
#include "framework/utils/SingleTon.h"

// The tutorial; started after InitMusicData, filled by its own work.
class GuideManager : public SingleTon<GuideManager> {
public:
    void Init() {}
};
