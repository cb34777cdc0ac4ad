/*
 * Samples every sixteenth pixel both ways and keeps the top four bits of three channels, so that
 * slight shading does not count as another colour.
 */
#include "tests/support/Pictures.h"

#include <cstdint>
#include <set>

#include "platform/engine/Texture.h"

namespace testing_support {

size_t CoarseColours(const engine::Texture& t) {
    std::set<uint32_t> seen;
    for (int y = 0; y < t.height; y += 16)
        for (int x = 0; x < t.width; x += 16) seen.insert(t.At(x, y) & 0xF0F0F0u);
    return seen.size();
}

}  // namespace testing_support
