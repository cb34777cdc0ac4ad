#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable random source of the runtime.
class Random {
public:
    explicit Random(uint64_t seed = 12345) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // min <= result < maxExclusive; min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // min <= result <= max (either order).
    float Range(float min, float max);
    // 0 <= result <= 1.
    float Value() { return Range(0.f, 1.f); }
    std::mt19937_64& engine() { return engine_; }

    // The current runtime's source.
    static Random& Get();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
