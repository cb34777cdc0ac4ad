/*
 * Does the contest's score arithmetic as free functions without state. Products are made in single
 * precision, rounded or truncated, and then brought into the int range through ClampToInt.
 */
#include "game/contest/ContestMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ContestMath {

int Scale105(int points) {
    // Kept in a float so no wider intermediate changes the truncation.
    const float scaled = static_cast<float>(points) * 1.05f;
    // The cast goes through 64 bits because a large int times 1.05 can pass the int range; it is
    // clamped only afterwards.
    return ClampToInt(static_cast<int64_t>(scaled));
}

int64_t PetProduct(int64_t base, float factor) {
    const float product = static_cast<float>(base) * factor;
    const double wide = product;
    // Infinity and NaN have no integer value, so they count as 0.
    if (!std::isfinite(wide)) return 0;
    double whole = std::floor(wide);
    const double rest = wide - whole;
    // Works for negatives too, as floor goes downwards: -2.5 gives whole -3 and rest 0.5, and -3
    // is odd, so the result is -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    // Half the range becomes exactly 2^62 as a double. The full maximum would round up to 2^63,
    // which no int64_t can hold.
    constexpr double kMax = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    return static_cast<int64_t>(std::clamp(whole, -kMax, kMax));
}

int PetGift(int64_t base, float factor, int limit) {
    return ClampToInt(std::min<int64_t>(PetProduct(base, factor), limit));
}

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int ScoreGroupOf(BigEquipType typeID) {
    switch (typeID) {
        case BigEquipType::Hair:
        case BigEquipType::Face:
        case BigEquipType::Mouth: return 0;
        case BigEquipType::Dress:
        case BigEquipType::shirt:
        case BigEquipType::Coat: return 1;
        case BigEquipType::skirt:
        case BigEquipType::Socks:
        case BigEquipType::Shoes:
        case BigEquipType::Pants: return 2;
        case BigEquipType::Headacc:
        case BigEquipType::Glasses:
        case BigEquipType::Jewels:
        case BigEquipType::Bag:
        case BigEquipType::Wings:
        case BigEquipType::Tail: return 3;
        default: return -1;
    }
}

}  // namespace ContestMath
