#pragma once

namespace glimmerpot
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

/// Swings a back ease a tenth past its end.
constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// Maps progress 0 to 1 onto the ease's curve, which meets both ends exactly.
float Eased(Ease ease, float progress, float overshoot = DEFAULT_OVERSHOOT);
} // namespace glimmerpot
