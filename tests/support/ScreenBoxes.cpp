/*
 * Reduces a node's world corners to an upright box for overlap tests, and prints such a box for
 * failure messages.
 */
#include "tests/support/ScreenBoxes.h"

#include <algorithm>
#include <sstream>

#include "platform/engine/Node.h"

namespace testing_support {

ScreenBox BoxOf(const engine::Node& node) {
    const auto corners = node.GetWorldCorners();
    // Starting from a real corner matters: a box starting at zero would always stretch to the
    // origin.
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        box.left = std::min(box.left, c.x);
        box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y);
        box.top = std::max(box.top, c.y);
    }
    return box;
}

std::string ScreenBox::ToString() const {
    std::ostringstream out;
    out << "[" << left << ".." << right << " x " << bottom << ".." << top << "]";
    return out.str();
}

}  // namespace testing_support
