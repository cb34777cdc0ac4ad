#pragma once
#include <string>

namespace engine {
class Node;
}

namespace testing_support {

// A node's rectangle on screen (pixels, y up), for tests of what covers what.
struct ScreenBox {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const ScreenBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    std::string ToString() const;
};

ScreenBox BoxOf(const engine::Node& node);

}  // namespace testing_support
