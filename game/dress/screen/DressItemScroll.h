#pragma once
#include "platform/engine/Object.h"

namespace engine {
class CanvasGroup;
class Node;
class ScrollRect;
}  // namespace engine

// The wardrobe grid: an instance of "Prefabs/Dress/DressItemScroll", whose
// content is where the item pool places the cells in use.
class DressItemScroll {
public:
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    explicit DressItemScroll(engine::Node* transform);
    // Nullable: the grid's content, null once the grid is gone.
    engine::Node* Content() const;
    void SetCanvasActive(bool active);
};
