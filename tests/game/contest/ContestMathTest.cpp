// The contest's number rules: the single-precision 1.05 factor with
// truncation, and the pet gifts rounded half to even in single precision.
#include <gtest/gtest.h>

#include <limits>

#include "game/contest/ContestMath.h"

namespace contest_test {
namespace {

TEST(ContestMath, CategorySumsScaleByTheSinglePrecisionFactorAndTruncate) {
    const struct {
        int points, expected;
    } cases[] = {{0, 0},     {10, 10},   {20, 21},   {30, 31},   {40, 42},   {50, 52},  {60, 62},
                 {100, 104}, {120, 125}, {180, 188}, {200, 209}, {240, 251}};
    for (const auto& c : cases) EXPECT_EQ(ContestMath::Scale105(c.points), c.expected) << c.points;
}

TEST(ContestMath, PetProductsRoundHalfToEvenInSinglePrecision) {
    const struct {
        int base;
        float factor;
        int expected;
    } cases[] = {
        {105, 0.1f, 10},   // 10.5 -> even 10
        {115, 0.1f, 12},   // 11.5 -> even 12
        {125, 0.1f, 12},   // 12.5 -> even 12
        {190, 0.15f, 29},  // just above 28.5
        {95, 0.3f, 29},
        {90, 0.35f, 32},   // 31.4999995 in double, 31.5 in single precision
        {0, 0.5f, 0},
        {100, 0.f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ContestMath::PetProduct(c.base, c.factor), c.expected) << c.base << " x " << c.factor;
}

TEST(ContestMath, PetGiftIsCappedAndNeverOverflows) {
    EXPECT_EQ(ContestMath::PetGift(105, 0.1f, 30), 10);
    EXPECT_EQ(ContestMath::PetGift(1000, 0.1f, 30), 30);
    EXPECT_EQ(ContestMath::PetGift(1000, 0.1f, 0), 0);  // no limit parsed, no gift
    const int big = std::numeric_limits<int>::max();
    EXPECT_EQ(ContestMath::PetGift(big, 4.f, big), big);
    EXPECT_EQ(ContestMath::PetProduct(big, 4.f), int64_t{big} * 4 + 4);  // 2^33, exact in float
}

TEST(ContestMath, CategoriesFallIntoTheirScoreGroups) {
    const struct {
        int type, group;
    } cases[] = {{0, -1}, {1, -1}, {2, 0},  {3, 0},  {17, 0}, {4, 1},  {5, 1},  {10, 1}, {6, 2},  {7, 2},
                 {8, 2},  {11, 2}, {9, 3},  {12, 3}, {13, 3}, {14, 3}, {15, 3}, {16, 3}, {18, -1}};
    for (const auto& c : cases) EXPECT_EQ(ContestMath::ScoreGroupOf(static_cast<BigEquipType>(c.type)), c.group) << c.type;
}

}  // namespace
}  // namespace contest_test
