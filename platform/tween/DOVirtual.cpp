/*
 * Wraps To with a getter that returns the constant from and a setter that forwards each value,
 * skipping an empty onValue.
 */
#include "platform/tween/DOVirtual.h"

#include "platform/tween/Tweener.h"

namespace tween::DOVirtual {

TweenPtr Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return To<float>([from] { return from; },
                     [onValue = std::move(onValue)](const float& v) {
                         if (onValue) onValue(v);
                     },
                     to, duration);
}

}  // namespace tween::DOVirtual
