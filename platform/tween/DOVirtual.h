#pragma once
#include <functional>

#include "platform/tween/Tween.h"

namespace tween::DOVirtual {

// A value from `from` to `to` handed to `onValue` every frame; no target.
TweenPtr Float(float from, float to, float duration, std::function<void(float)> onValue);

}  // namespace tween::DOVirtual
