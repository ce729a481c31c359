/*
 * Bends linear progress into easing curves. Eased settles both ends first, then picks a formula;
 * the back, elastic and bounce shapes have helpers. The Out forms are mostly In forms run from the
 * other end, using the rest of the way instead of the progress.
 */
#include "platform/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace glimmerpot
{
namespace
{
constexpr float PI = std::numbers::pi_v<float>;

float InBack(float t, float overshoot)
{
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 for the default, then
    // climbs to 1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float InOutBack(float t, float overshoot)
{
    const float swing = overshoot * 1.525f;
    // The second half mirrors the first. They meet at t = 0.5, where both give 0.5 whatever the
    // overshoot.
    return t < 0.5f ? InBack(2 * t, swing) / 2 : 1 - InBack(2 - 2 * t, swing) / 2;
}

float OutElastic(float t)
{
    constexpr float PERIOD = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / PERIOD);
}

/// Four parabolas, each a quarter as deep as the one before.
float OutBounce(float t)
{
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        // Equals 1 at both edges of the arc and dips by the square of the half width: the second
        // arc falls to 0.75, the third to 0.9375.
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 2)
        return x < 1 ? arc(0, 1) : arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}
} // namespace

float Eased(Ease ease, float t, float overshoot)
{
    // Some formulas miss their ends: InExpo would start at 2^-10, about 0.001, and OutElastic
    // would end slightly above 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float rest = 1 - t;
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InExpo: return std::exp2(-10 * rest);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return 1 - InBack(rest, overshoot);
    case Ease::InOutBack: return InOutBack(t, overshoot);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}
} // namespace glimmerpot
