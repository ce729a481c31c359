/*
 * Does saturating 64-bit arithmetic, decimal rounding, tolerant comparison and plane geometry,
 * without any mutable state. Coin amounts pass through RoundToSignificantDigits and then Truncate,
 * so rounding happens in double and the cut to an integer comes last. The geometry works in
 * degrees outside and in radians only around the trigonometric calls.
 */
#include "External_Assets/Utils/MathHelper.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace glimmerpot
{
namespace
{
constexpr std::int64_t LOWEST = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t HIGHEST = std::numeric_limits<std::int64_t>::max();
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

double RoundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}
} // namespace

std::int64_t MathHelper::SaturatingAdd(std::int64_t a, std::int64_t b)
{
    // Clamping a before the addition keeps the sum itself from overflowing. With a = HIGHEST - 1
    // and b = 5, a drops to HIGHEST - 5 and the sum is HIGHEST.
    return b >= 0 ? std::min(a, HIGHEST - b) + b : std::max(a, LOWEST - b) + b;
}

std::int64_t MathHelper::SaturatingSubtract(std::int64_t a, std::int64_t b)
{
    // Negating b and adding would overflow for LOWEST, which has no positive counterpart.
    return b >= 0 ? std::max(a, LOWEST + b) - b : std::min(a, HIGHEST + b) - b;
}

std::int64_t MathHelper::Truncate(double value)
{
    // HIGHEST becomes 2^63 as a double, one more than an int64 holds, so equality must saturate
    // too. Not-a-number fails this comparison and is handled below.
    if (std::abs(value) >= static_cast<double>(HIGHEST))
        return value > 0 ? HIGHEST : LOWEST;
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(value);
}

double MathHelper::RoundToSignificantDigits(double value, int digits)
{
    // The logarithm of 0 is minus infinity, which must not reach the cast to int.
    if (value == 0 || !std::isfinite(value))
        return value;
    // Counts the digits before the point: 125,000 gives 6, is scaled to 0.125, rounds to 0.13 at
    // two digits and returns as 130,000.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    const double scale = std::pow(10.0, magnitude);
    const double rounded = scale * RoundToDecimals(value / scale, digits);
    // The product can land a hair under the round number, which a later truncation would turn into a lost coin.
    return RoundToDecimals(rounded, std::max(digits - magnitude, 0));
}

bool MathHelper::IsEqual(float value, float compare)
{
    return std::abs(value - compare) <= 0.0001f;
}

bool MathHelper::IsEqual(double value, double compare)
{
    return std::abs(value - compare) <= std::max(std::abs(value), std::abs(compare)) * 1e-15;
}

bool MathHelper::Approximately(float a, float b)
{
    // With the strict comparison below, two zeros would differ if the tolerance could shrink to 0.
    constexpr float FLOOR = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), FLOOR);
}

float MathHelper::RotationFromVectors(Vec2 start, Vec2 goal, float shiftAngle)
{
    return AngleDirectionFromPosition(start, goal) + shiftAngle;
}

float MathHelper::AngleDirectionFromPosition(Vec2 start, Vec2 goal)
{
    return std::atan2(goal.y - start.y, goal.x - start.x) / RADIANS_PER_DEGREE;
}

Vec2 MathHelper::VectorFromAngle(float currentAngle)
{
    const float radians = currentAngle * RADIANS_PER_DEGREE;
    // Sine comes first because the angle runs clockwise from up: 90 gives (1, 0), a direction for
    // which AngleDirectionFromPosition returns 0.
    return {std::sin(radians), std::cos(radians)};
}

Vec2 MathHelper::VectorDirectionFromPosition(Vec2 start, Vec2 goal)
{
    // Equal points have no direction and normalizing would divide by zero, so they yield up.
    return start == goal ? VectorFromAngle(0) : glm::normalize(goal - start);
}

float MathHelper::NormalizeAngle(float angle)
{
    return std::fmod(angle, 360.0f);
}

float MathHelper::AngleDiff(float a, float b)
{
    return std::abs(NormalizeAngle(NormalizeAngle(a) - NormalizeAngle(b)));
}

Vec2 MathHelper::_pointOnLineMultiLine(std::span<const Vec2> waypoints, float t)
{
    if (waypoints.empty())
        return {0, 0};
    const std::size_t last = waypoints.size() - 1;
    // Three waypoints make two segments: t = 0.75 gives 1.5, halfway along the second.
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    const auto segment = static_cast<std::size_t>(along);
    // At t = 1, or with a single waypoint, no next point exists to interpolate toward.
    if (segment >= last)
        return waypoints.back();
    return _pointOnLine(waypoints[segment], waypoints[segment + 1], along - static_cast<float>(segment));
}
} // namespace glimmerpot
