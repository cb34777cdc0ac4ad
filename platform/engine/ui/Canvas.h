#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class Node;

// The root of a screen of widgets. On a root-level node it sizes that node to
// the screen (world units are screen pixels) scaled by its CanvasScaler, so
// its children are laid out in reference units; each frame's Layout stage
// rebuilds its layout. Root canvases draw and take touches by sorting order,
// then in scene order; a canvas nested in another draws in tree order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::Fields& f) override;

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // Nullable only while detached.
    Canvas* rootCanvas();
    // Screen pixels per reference unit.
    float scaleFactor() const;
    // Sizes a root-level canvas to the screen; layout then runs on the tree.
    void FitToScreen();
    void RunLayout();

    // The active root canvases of the scene in draw order (bottom first).
    static std::vector<Canvas*> RootCanvases();
    // Nullable: the nearest enabled canvas at or above `node`.
    static Canvas* Of(const Node* node);

private:
    int layoutHook_ = 0;
};

}  // namespace engine
