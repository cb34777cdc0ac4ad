/*
 * Chooses the clock anew on each call: the current runtime's if one exists, else a static system
 * clock.
 */
#include "framework/utils/WallClock.h"

#include "platform/engine/Runtime.h"

namespace TZ {

const engine::Clock& WallClock() {
    static const engine::SystemClock system;
    return engine::Runtime::Exists() ? engine::Runtime::Current().clock() : static_cast<const engine::Clock&>(system);
}

}  // namespace TZ
