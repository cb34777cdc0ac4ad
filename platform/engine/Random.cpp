#include "platform/engine/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(d(engine_));
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    if (max == min) return min;
    // 24 random bits give every float step in [0, 1] inclusive of both ends.
    uint64_t bits = engine_() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

}  // namespace engine
