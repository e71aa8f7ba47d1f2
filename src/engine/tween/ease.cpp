/*
 * Turns a time from 0 to 1 into eased progress. Each family has only its "in" curve written out,
 * and `Evaluate` mirrors it for the "out" and "in-out" forms.
 */
#include "engine/tween/ease.h"

#include "base/math.h"

namespace fennick {
namespace {

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Parabolas of halving width, the last of which peaks at the end.
float InBounce(float t) {
    // At `t` = 1, `x` is 11, in the arc from 7 to 15, and (11 - 7) * (15 - 11) / 16 is exactly 1.
    constexpr float kUnitsPerTime = 11;
    const float x = t * kUnitsPerTime;
    for (float start = 0, width = 1;; start += width, width *= 2) {
        if (x <= start + width) return (x - start) * (start + width - x) / 16;
    }
}

/// The "in" curve of each family, in the order of the enumeration.
constexpr float (*kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Settles the ends first, because some curves miss them: the exponential one gives 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Needs three eases per family, in table order. `OutQuad` has index 4: 4 / 3 = 1 picks the
    // square, 4 % 3 = 1 its "out" form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kInCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace fennick
