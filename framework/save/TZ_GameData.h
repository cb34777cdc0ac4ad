#pragma once
#include "framework/save/AdCounterHolder.h"
#include "framework/utils/SingleTon.h"

namespace TZ {

// The advertising controller's advert counters, plus the flag the wardrobe
// data sets once it is up (the launcher then saves play times).
class GameData : public AdCounterHolder, public SingleTon<GameData> {
public:
    bool isInit = false;
};

}  // namespace TZ
