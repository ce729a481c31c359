#pragma once

#include <cstdint>

namespace glimmerpot
{
/// Seeded random numbers (SplitMix64): the same seed gives the same sequence on every machine and compiler.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed = 0) : m_state(Mix(seed)) {}

    std::uint64_t Next() { return Mix(m_state += 0x9E3779B97F4A7C15); }

    /// From `min` up to but excluding `max`; `min` when that range is empty.
    int Range(int min, int max)
    {
        if (max <= min)
            return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
    }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 up to but excluding 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

private:
    static std::uint64_t Mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};
} // namespace glimmerpot
