#pragma once
#include <cstdint>
#include <limits>

// `wide` held to the ends of int.
inline int SaturatedInt(int64_t wide) {
    if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(wide);
}

// Sums of counters and purses that stop at the ends of int instead of
// wrapping: a purse or a count that only grows never turns negative.
inline int SaturatingAdd(int a, int b) { return SaturatedInt(static_cast<int64_t>(a) + b); }

// The product a * b held to int, as SaturatingAdd.
inline int SaturatingMul(int a, int b) { return SaturatedInt(static_cast<int64_t>(a) * b); }
