/*
 * Tracks whether a widget is pressed, hovered and usable, and tints a graphic to match. Pointer
 * events set the flags and UpdateVisual picks one colour from them. It runs again in LateUpdate,
 * so a change in a canvas group above shows without any event here.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/Node.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EnumField.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(node());
}

Graphic* Selectable::targetGraphic() {
    // A linked node without a Graphic gives null; this node's own graphic is used only when the
    // link gives no node.
    if (Node* n = targetGraphic_.Get(node())) return n->GetComponent<Graphic>();
    return node()->GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_.Set(g ? g->node() : nullptr);
    UpdateVisual();
}

void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(node());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Taken even when not interactable, unlike a press, so pressed_ does not stick if the widget
    // is switched off while held.
    pressed_ = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateVisual();
}

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    // Sets the normal colour directly, since UpdateVisual picks disabledColor for a component that
    // is not enabled.
    if (transition == Transition::ColorTint)
        if (Graphic* g = targetGraphic()) g->CrossFadeColor(normalColor);
}

void Selectable::UpdateVisual() {
    if (transition != Transition::ColorTint || !node()) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    // The first match wins, so a widget both hovered and held shows pressedColor.
    Color c = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : hovered_ ? highlightedColor : normalColor;
    g->CrossFadeColor(c);
}

void Selectable::Fields(engine::Fields& f) {
    f("interactable", interactable_);
    EnumField(f, "transition", transition, std::array{"None", "ColorTint"});
    f("normalColor", normalColor);
    f("highlightedColor", highlightedColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
    targetGraphic_.Field(f, "targetGraphic", node());
}

}  // namespace engine
