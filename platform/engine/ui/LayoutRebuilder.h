#pragma once

namespace engine {

class Node;

// Runs the layout of a subtree: sizes from the leaves up, then placement from
// the root down, horizontally first and then vertically (heights of wrapped
// text depend on widths). Root canvases run it every frame in the Layout
// stage; code that needs sizes at once calls it directly.
namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(Node* root);
}

}  // namespace engine
