#pragma once
#include <cstdint>

#include "game/dress/tables/BigEquipType.h"

// The contest's numbers. The 1.05 factor and the pet gifts are
// single-precision products, exactly as the scores were tuned.
namespace ContestMath {

// trunc(float(points) × 1.05f): 100 -> 104, 60 -> 62, 20 -> 21.
int Scale105(int points);

// float(base) × factor in single precision, taken to the nearest integer
// with halves to the even neighbour: (105, 0.1) -> 10, (115, 0.1) -> 12.
int64_t PetProduct(int64_t base, float factor);

// A pet gift: min(PetProduct(base, factor), limit).
int PetGift(int64_t base, float factor, int limit);

// `value` held to the int range.
int ClampToInt(int64_t value);

// The score group (0 to 3) of a category's file-path type; -1 for none.
int ScoreGroupOf(BigEquipType typeID);

}  // namespace ContestMath
