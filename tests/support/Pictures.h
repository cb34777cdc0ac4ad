#pragma once
#include <cstddef>

namespace engine {
struct Texture;
}

namespace testing_support {

// Distinct colours over a coarse grid: a flat picture has one.
size_t CoarseColours(const engine::Texture& picture);

}  // namespace testing_support
