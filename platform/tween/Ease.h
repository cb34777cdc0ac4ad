#pragma once

namespace tween {

// Easing curves. A tween that names none uses kDefaultEase (OutQuad).
//   Linear
//   InSine  OutSine  InOutSine
//   InQuad  OutQuad  InOutQuad
//   InCubic OutCubic InOutCubic
//   InCirc  OutCirc  InOutCirc
//   InBack  OutBack  InOutBack      (overshoot 1.70158)
//   InBounce OutBounce InOutBounce
//   InElastic OutElastic InOutElastic (period 0.3 of the duration)
//   Flash: no in-between values; alternates start, end, start, end, start,
//          end in six equal steps (three flashes), so it ends on the end value
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1]; 0 -> 0 and 1 -> 1 for
// every curve (back and elastic overshoot in between).
float Evaluate(Ease ease, float t);

}  // namespace tween
