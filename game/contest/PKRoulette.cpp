/*
 * Maps the arrow's x position to a multiplier and a text scale, and builds the seven labels from
 * the same tables, so the label under the arrow and the multiplier paid agree as long as both
 * calls get the same doubleGoldNum.
 */
#include "game/contest/PKRoulette.h"

#include <cmath>

namespace PKRoulette {

namespace {
constexpr std::array<int, 4> kPlain = {2, 3, 4, 5};
constexpr std::array<int, 4> kRich = {3, 4, 5, 7};
constexpr std::array<float, 4> kScale = {1.05f, 1.1f, 1.15f, 1.2f};
constexpr int kRichAfter = 2;

// Column 0 outermost, 3 the centre.
int ColumnAt(float x) {
    // The sign is dropped, so -200 and 200 both give column 1; a lower bound belongs to its own
    // column, so 150 does too.
    const float d = std::fabs(x);
    if (d >= 240 && d < 325) return 0;
    if (d >= 150 && d < 240) return 1;
    if (d >= 60 && d < 150) return 2;
    return 3;
}
}  // namespace

Zone ZoneAt(float arrowX, int doubleGoldNum) {
    const int column = ColumnAt(arrowX);
    const auto& multipliers = doubleGoldNum > kRichAfter ? kRich : kPlain;
    return {multipliers[column], kScale[column]};
}

std::array<std::string, 7> Labels(int doubleGoldNum) {
    const auto& m = doubleGoldNum > kRichAfter ? kRich : kPlain;
    std::array<std::string, 7> labels;
    const std::array<int, 7> columns = {0, 1, 2, 3, 2, 1, 0};
    for (size_t i = 0; i < labels.size(); ++i) labels[i] = "X" + std::to_string(m[columns[i]]);
    return labels;
}

// The division drops the fraction: score 250 with r = 65 gives 162 on a loss and 182 on a win.
int ContestGold(bool win, int score, int r) { return win ? r * score / 100 + 20 : r * score / 100; }

}  // namespace PKRoulette
