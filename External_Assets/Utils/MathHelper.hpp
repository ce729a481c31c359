#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>
#include <limits>
#include <span>

namespace glimmerpot
{
/// Arithmetic for coins, and a little plane geometry. Angles are in degrees.
class MathHelper
{
public:
    MathHelper() = delete;

    /// Stop at the limits of 64 bits instead of wrapping around.
    static std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
    static std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);
    /// Adds one to a stored counter, which may already stand at its limit.
    static void CountUp(int& counter) { counter += counter < std::numeric_limits<int>::max() ? 1 : 0; }
    /// Cuts toward zero, within the limits of 64 bits. Not-a-number gives 0.
    static std::int64_t Truncate(double value);

    /// Halves go away from zero: 125,000 to two digits is 130,000. `digits` lies between 0 and 15.
    static double RoundToSignificantDigits(double value, int digits);
    /// A computed reward as a round amount of coins.
    static std::int64_t RoundCoins(double coins, int digits)
    {
        return Truncate(RoundToSignificantDigits(coins, digits));
    }

    /// Within 0.0001.
    static bool IsEqual(float value, float compare);
    /// Within 15 significant digits.
    static bool IsEqual(double value, double compare);
    static bool IsEqual(std::int64_t value, std::int64_t compare) { return value == compare; }
    /// Within 6 significant digits.
    static bool Approximately(float a, float b);

    /// The counter-clockwise turn that points the x axis from start to goal, plus `shiftAngle`.
    static float RotationFromVectors(Vec2 start, Vec2 goal, float shiftAngle);
    static float AngleDirectionFromPosition(Vec2 start, Vec2 goal);
    /// A compass direction: 0 is up and 90 is right.
    static Vec2 VectorFromAngle(float currentAngle);
    static Vec2 VectorDirectionFromPosition(Vec2 start, Vec2 goal);
    /// The remainder of a full turn, with the angle's sign.
    static float NormalizeAngle(float angle);
    static float AngleDiff(float a, float b);

    /// How far `current` has come from start (0) to end (1).
    static float _getT(float start, float end, float current) { return (current - start) / (end - start); }
    static Vec2 _pointOnLine(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    /// Every segment takes an equal share of t, whatever its length.
    static Vec2 _pointOnLineMultiLine(std::span<const Vec2> waypoints, float t);
};
} // namespace glimmerpot
