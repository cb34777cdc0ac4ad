#pragma once
#include "platform/engine/Clock.h"

namespace TZ {

// The running engine's clock (a fake one in tests), else the system clock.
const engine::Clock& WallClock();

}  // namespace TZ
