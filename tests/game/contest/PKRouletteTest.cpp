/*
 * Checks the pure arithmetic behind the roulette and the score reveal, with no game started. Each
 * test passes plain numbers to a static function and compares the result, so the tables below fix
 * the zone borders and the rounding.
 */
#include <gtest/gtest.h>

#include "game/contest/PKRevealSteps.h"
#include "game/contest/PKRoulette.h"

namespace {

struct ZoneCase {
    float x;
    int doubleGoldNum;
    int multiplier;
    float scale;
};

// Zones mirror around 0 and a border belongs to the outer zone: 59.9 still gives 5, 60 gives 4,
// 150 gives 3 and 240 gives 2. From three claims on, the four multipliers become 7, 5, 4 and 3.
TEST(PKRouletteTest, TheArrowsPositionPicksTheZone) {
    const ZoneCase cases[] = {
        {-320, 0, 2, 1.05f}, {240, 2, 2, 1.05f},   {-240, 0, 2, 1.05f}, {239.9f, 0, 3, 1.1f},
        {-150, 0, 3, 1.1f},  {149.9f, 0, 4, 1.15f}, {60, 0, 4, 1.15f},  {-59.9f, 0, 5, 1.2f},
        {0, 0, 5, 1.2f},     {0, 3, 7, 1.2f},       {320, 3, 3, 1.05f}, {200, 3, 4, 1.1f},
        {-100, 3, 5, 1.15f},
    };
    for (const auto& c : cases) {
        const auto zone = PKRoulette::ZoneAt(c.x, c.doubleGoldNum);
        EXPECT_EQ(zone.multiplier, c.multiplier) << "x " << c.x << " claims " << c.doubleGoldNum;
        EXPECT_FLOAT_EQ(zone.scale, c.scale) << "x " << c.x;
    }
}

TEST(PKRouletteTest, LabelsFollowThePlainClaimsSinceTheLastVideo) {
    using Labels = std::array<std::string, 7>;
    EXPECT_EQ(PKRoulette::Labels(2), (Labels{"X2", "X3", "X4", "X5", "X4", "X3", "X2"}));
    EXPECT_EQ(PKRoulette::Labels(3), (Labels{"X3", "X4", "X5", "X7", "X5", "X4", "X3"}));
}

// The last argument acts as a percentage, with 20 more for a win: 150 x 79% + 20 = 138.5, cut to
// 138.
TEST(PKRouletteTest, ContestGoldSpansItsDrawRange) {
    EXPECT_EQ(PKRoulette::ContestGold(true, 150, 60), 110);
    EXPECT_EQ(PKRoulette::ContestGold(true, 150, 79), 138);
    EXPECT_EQ(PKRoulette::ContestGold(false, 150, 50), 75);
    EXPECT_EQ(PKRoulette::ContestGold(false, 150, 74), 111);
}

TEST(PKRevealStepsTest, NumberStepsCountInQuartersTowardZero) {
    using Steps = std::array<int, 4>;
    // The count starts at 50 - 7 = 43 and adds 7 / 4 = 1 three times; the last step jumps to the
    // total and takes up the remainder.
    EXPECT_EQ(PKRevealSteps::NumberSteps(7, 50), (Steps{44, 45, 46, 50}));
    EXPECT_EQ(PKRevealSteps::NumberSteps(-15, 100), (Steps{112, 109, 106, 100}));
}

}  // namespace
