#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/events/EventHandlers.h"
#include "platform/engine/ui/NodeLink.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

// Moves its content inside the viewport by dragging and by the mouse wheel,
// with inertia after a drag; content stops at its ends (Clamped, Elastic
// behaves the same) unless Unrestricted.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;  // reference units per wheel step, times 50
    UiEvent<Vec2> onValueChanged;

    // Nullable.
    Node* content();
    void SetContent(Node* n) { content_.Set(n); }
    // The viewport node (this node when not set).
    Node* viewport();
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    // 0 at the left/bottom end, 1 at the right/top end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void Fields(engine::Fields& f) override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds ContentBounds();
    Bounds ViewBounds();
    // How far the content must move to be back inside its ends.
    Vec2 CalculateOffset(Vec2 delta);
    void SetContentAnchoredPosition(Vec2 p);
    NodeLink content_;
    NodeLink viewport_;
    Vec2 velocity_;
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    bool dragging_ = false;
};

}  // namespace engine
