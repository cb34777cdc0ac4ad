#pragma once
#include <array>
#include <string>

// The result screen's numbers: the contest gold, the pet's gold gift and the
// multiplier zone under the swinging arrow.
namespace PKRoulette {

constexpr float kArrowLeft = -320;
constexpr float kArrowRight = 320;

struct Zone {
    int multiplier = 1;
    float scale = 1;  // of the gold button's text
};

// After more than two plain claims in a row the richer column is offered.
Zone ZoneAt(float arrowX, int doubleGoldNum);
// "X2" ... "X5" ... "X2", or "X3" ... "X7" ... "X3".
std::array<std::string, 7> Labels(int doubleGoldNum);
// `r` is drawn from 60 to 79 on a win, 50 to 74 on a loss.
int ContestGold(bool win, int score, int r);

}  // namespace PKRoulette
