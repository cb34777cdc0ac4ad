/*
 * Turns linear progress into eased progress, deriving the out and in-out forms from an in-curve by
 * mirroring it. Bounce starts from its out-curve instead, and elastic has its own pair of
 * functions. Evaluate answers both ends before it picks a curve, so rounding in a formula cannot
 * shift them.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas with low points at 0, 0.75, 0.9375 and 0.984375, which meet at height 1. For t =
// 0.5 the second applies: t becomes about -0.045 and the result is about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula gives about -0.0005 at t = 0, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    // A quarter period of shift puts the sine at -1 when t = 1, so the curve arrives at 1.
    float s = kElasticPeriod / 4;
    float u = t - 1;
    return -std::pow(2.f, 10 * u) * std::sin((u - s) * 2 * kPi / kElasticPeriod);
}

float OutElastic(float t) { return 1 - InElastic(1 - t); }

// In-out from an in-curve: first half is the in-curve, second its mirror.
template <class In>
float InOut(In in, float t) {
    // With the square curve, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto inSine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    auto inQuad = [](float x) { return x * x; };
    auto inCubic = [](float x) { return x * x * x; };
    auto inCirc = [](float x) { return 1 - std::sqrt(1 - x * x); };
    // Negative until x passes about 0.63, which is the pull back before the start.
    auto inBack = [](float x) { return x * x * ((kBack + 1) * x - kBack); };
    auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
    auto out = [t](auto in) { return 1 - in(1 - t); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return out(inSine);
        case Ease::InOutSine: return InOut(inSine, t);
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return out(inQuad);
        case Ease::InOutQuad: return InOut(inQuad, t);
        case Ease::InCubic: return inCubic(t);
        case Ease::OutCubic: return out(inCubic);
        case Ease::InOutCubic: return InOut(inCubic, t);
        case Ease::InCirc: return inCirc(t);
        case Ease::OutCirc: return out(inCirc);
        case Ease::InOutCirc: return InOut(inCirc, t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out(inBack);
        case Ease::InOutBack: return InOut(inBack, t);
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(inBounce, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        // t = 0.4 falls in step 2 and gives 0; t = 0.5 falls in step 3 and gives 1.
        case Ease::Flash: return static_cast<int>(t * 6) % 2 == 1 ? 1.f : 0.f;
    }
    return t;
}

}  // namespace tween
