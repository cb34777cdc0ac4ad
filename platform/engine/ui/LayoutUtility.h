#pragma once

namespace engine {

class Node;

// Sizes the layout system works with, read from a node's layout providers
// (axis 0 horizontal, 1 vertical). Without providers they are 0.
namespace LayoutUtility {
float GetMinSize(const Node* node, int axis);
// Never below the minimum.
float GetPreferredSize(const Node* node, int axis);
float GetFlexibleSize(const Node* node, int axis);
inline float GetMinWidth(const Node* n) { return GetMinSize(n, 0); }
inline float GetMinHeight(const Node* n) { return GetMinSize(n, 1); }
inline float GetPreferredWidth(const Node* n) { return GetPreferredSize(n, 0); }
inline float GetPreferredHeight(const Node* n) { return GetPreferredSize(n, 1); }
inline float GetFlexibleWidth(const Node* n) { return GetFlexibleSize(n, 0); }
inline float GetFlexibleHeight(const Node* n) { return GetFlexibleSize(n, 1); }
// True when an enabled layout element on the node asks to be left out.
bool IgnoresLayout(const Node* node);
}  // namespace LayoutUtility

}  // namespace engine
