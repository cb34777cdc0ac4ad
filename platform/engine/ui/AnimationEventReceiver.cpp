/*
 * Looks up animation event methods by name in a map that both bind overloads fill.
 */
#include "platform/engine/ui/AnimationEventReceiver.h"

namespace engine {

bool AnimationEventReceiver::InvokeAnimationEvent(const AnimationEvent& e) {
    auto it = methods_.find(e.functionName);
    if (it == methods_.end()) return false;
    it->second(e);
    return true;
}

void AnimationEventReceiver::BindAnimationEvent(const std::string& name, std::function<void(const AnimationEvent&)> method) {
    // Binding a name again replaces the earlier method.
    methods_[name] = std::move(method);
}

void AnimationEventReceiver::BindAnimationEvent(const std::string& name, std::function<void()> method) {
    // Wrapped to drop the argument, so invoking needs one signature.
    methods_[name] = [m = std::move(method)](const AnimationEvent&) { m(); };
}

}  // namespace engine
