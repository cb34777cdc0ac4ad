#pragma once
#include <cstdint>
#include <limits>

// Sums of counters and purses that stop at the ends of int instead of
// wrapping: a purse or a count that only grows never turns negative.
inline int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The product a * b held to int, as SaturatingAdd.
inline int SaturatingMul(int a, int b) {
    const int64_t p = static_cast<int64_t>(a) * b;
    if (p > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (p < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(p);
}
