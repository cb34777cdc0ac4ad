#pragma once
#include <array>

#include "platform/tween/Sequence.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

// The counting steps of the score reveal, appended to one side's sequence.
namespace PKRevealSteps {

// Both sliders move to the share of the running totals: the player's to
// p / (p + n) + 0.1 (at most 0.9), the NPC's to at least 0.2. Appended,
// then joined. Skipped when both totals are 0.
void SliderStep(const tween::SequencePtr& seq, engine::Slider* player, engine::Slider* npc, int p, int n);
// The text pops and counts to `total` in four steps of `added` / 4,
// joined to the sequence's last step.
void NumberStep(const tween::SequencePtr& seq, engine::Text* text, int added, int total);
// The four values a number step shows: total - added + q, + 2q, + 3q, then
// total, with q = added / 4 truncated toward zero.
std::array<int, 4> NumberSteps(int added, int total);

}  // namespace PKRevealSteps
