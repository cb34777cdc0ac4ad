/*
 * Keeps a list of registered toggles and switches the others off when one goes on. Toggles enter
 * and leave the list themselves and call NotifyToggleOn from their own Set, which this class calls
 * back to change them. Start settles the initial state.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

QUEN_REGISTER_COMPONENT(ToggleGroup, "ToggleGroup");

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also clears out references whose toggle no longer exists.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Iterates over a copy because a listener may register or unregister toggles during the loop.
    auto copy = toggles_;
    for (auto& r : copy) {
        Toggle* t = r.get();
        if (!t || t == on) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle on again.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.get()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    auto on = ActiveToggles();
    if (!allowSwitchOff && on.empty() && !toggles_.empty() && toggles_.front()) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // The first in registration order stays on: with A off, B on and C on, B remains.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
