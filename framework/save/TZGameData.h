#pragma once
#include "framework/save/AdCounterHolder.h"
#include "framework/utils/SingleTon.h"

namespace TZ {

// The SDK adaptor's advert counters: the same keys and cache as GameData.
class TZGameData : public AdCounterHolder, public SingleTon<TZGameData> {};

}  // namespace TZ
