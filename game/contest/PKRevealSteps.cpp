/*
 * Builds the slider and counter animations on a sequence the caller owns. SliderStep adds a new
 * time slot at the end, while NumberStep joins the slot added last and so runs beside it.
 */
#include "game/contest/PKRevealSteps.h"

#include <string>

#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace PKRevealSteps {

namespace {
constexpr float kSliderMove = 0.5f;
constexpr float kPop = 0.25f;
constexpr float kCount = 0.06f;
}  // namespace

void SliderStep(const tween::SequencePtr& seq, engine::Slider* player, engine::Slider* npc, int p, int n) {
    if (!seq || p + n == 0) return;
    const float sum = static_cast<float>(p + n);
    const float share = static_cast<float>(p) / sum;
    // The player's side is raised by 0.1 up to a cap of 0.9, and the other side has a floor of
    // 0.2: 3 against 1 gives 0.85 and 0.25.
    const float playerTo = share > 0.9f ? 0.9f : share + 0.1f;
    const float npcShare = static_cast<float>(n) / sum;
    const float npcTo = npcShare > 0.2f ? npcShare : 0.2f;
    if (player) seq->Append(tween::DOValue(player, playerTo, kSliderMove)->SetEase(tween::Ease::Flash));
    else seq->AppendInterval(kSliderMove);
    if (npc) seq->Join(tween::DOValue(npc, npcTo, kSliderMove)->SetEase(tween::Ease::Flash));
}

std::array<int, 4> NumberSteps(int added, int total) {
    // Integer division drops the remainder, so the last step is the total itself: 10 added to
    // reach 50 counts 42, 44, 46, 50.
    const int q = added / 4;
    const int base = total - added;
    return {base + q, base + 2 * q, base + 3 * q, total};
}

void NumberStep(const tween::SequencePtr& seq, engine::Text* text, int added, int total) {
    if (!seq || !text) return;
    auto count = tween::Sequence::Create();
    count->Insert(0, tween::DOScale(text->node(), engine::Vec3(1.5f, 1.5f, 0), kPop));
    count->Insert(2 * kPop, tween::DOScale(text->node(), engine::Vec3(1, 1, 0), kPop));
    const auto steps = NumberSteps(added, total);
    for (size_t i = 0; i < steps.size(); ++i)
        count->Insert(kCount * static_cast<float>(i),
                      tween::DOText(text, std::to_string(steps[i]), kCount)->SetEase(tween::Ease::Flash));
    seq->Join(count);
}

}  // namespace PKRevealSteps
