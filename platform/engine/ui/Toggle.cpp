/*
 * Holds an on/off value, fades the check mark to match it and keeps it in step with an optional
 * group. The group_ link names the wanted group, while registeredIn_ is the one that currently
 * lists this toggle. Taps and code both end in Set, which may call the group, which in turn calls
 * Set on the other toggles.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace engine {

QUEN_REGISTER_COMPONENT(Toggle, "Toggle");

ToggleGroup* Toggle::group() {
    Node* n = group_.Get(node());
    return n ? n->GetComponent<ToggleGroup>() : nullptr;
}

Graphic* Toggle::graphic() {
    Node* n = graphic_.Get(node());
    return n ? n->GetComponent<Graphic>() : nullptr;
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (registeredIn_) registeredIn_->UnregisterToggle(this);
    registeredIn_ = nullptr;
    group_.Set(g ? g->node() : nullptr);
    // An inactive toggle only stores the link; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        registeredIn_ = g;
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(this);
        registeredIn_ = g;
    }
    ShowCheckmark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // Uses the remembered group, as the link may lead elsewhere by now.
    if (registeredIn_) registeredIn_->UnregisterToggle(this);
    registeredIn_ = nullptr;
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    const bool old = isOn_;
    // Stored before the group is asked: AnyTogglesOn must not count a toggle that is going off,
    // and must see the one going on while the others are switched off.
    isOn_ = value;
    ToggleGroup* g = registeredIn_;
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that must keep one toggle on does not let the last one go.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowCheckmark();
    // A refused switch-off ends at the old value and stays silent. Otherwise the other toggles'
    // events have fired before this one.
    if (notify && isOn_ != old) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckmark() {
    if (Graphic* g = graphic()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Fields(engine::Fields& f) {
    Selectable::Fields(f);
    f("isOn", isOn_);
    group_.Field(f, "group", node());
    graphic_.Field(f, "graphic", node());
}

}  // namespace engine
