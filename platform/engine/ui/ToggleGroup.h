#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, one
// is always on once the group starts.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off (with their value-changed events when `notify`).
    void NotifyToggleOn(Toggle* on, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void Start() override { EnsureValidState(); }
    void Fields(engine::Fields& f) override { f("allowSwitchOff", allowSwitchOff); }

private:
    void EnsureValidState();
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
