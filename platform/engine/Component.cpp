/*
 * Runs a component's enable and disable callbacks when its flag changes, and passes routine calls
 * to the runtime, which gets the component as owner when one starts.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Guard.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace engine {

Component::~Component() {
    // With no runtime left, as at shutdown, there is nothing to unregister from.
    if (Runtime::Exists()) Runtime::Current().UnregisterComponent(this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is kept even when the callbacks can't run yet.
    if (!node_ || !node_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        // Set before the call, so an OnEnable that disables its own component still gets a
        // matching OnDisable.
        enabledCalled_ = true;
        Guarded(typeName_ + ".OnEnable", [&] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Guarded(typeName_ + ".OnDisable", [&] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && node_ && !destroyQueued_ && node_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return Runtime::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Runtime::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Runtime::Current().StopRoutinesOf(this); }

}  // namespace engine
