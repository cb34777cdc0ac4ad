#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/events/EventHandlers.h"
#include "platform/engine/ui/NodeLink.h"

namespace engine {

class Graphic;

// Base of the widgets the player works: interactable flag (and the canvas
// groups above it), and a colour tint on the target graphic for the normal,
// highlighted, pressed and disabled states.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class Transition { None, ColorTint };
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable here and in every canvas group above, and enabled.
    bool IsInteractable() const;
    // Nullable: the graphic tinted by the transition (default: the one on
    // this node).
    Graphic* targetGraphic();
    void SetTargetGraphic(Graphic* g);
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(PointerEventData&) override {}
    void OnDeselect(PointerEventData&) override {}
    void OnEnable() override { UpdateVisual(); }
    void OnDisable() override;
    void LateUpdate() override { UpdateVisual(); }
    void Fields(engine::Fields& f) override;

protected:
    bool isPointerDown() const { return pressed_; }
    void UpdateVisual();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    NodeLink targetGraphic_;
};

}  // namespace engine
