#pragma once

#include "platform/core/RandomSource.hpp"

/// The run's seeded random numbers. Code that runs only when frames are drawn must keep a source of its own, so
/// that a run is the same with and without a window.
namespace glimmerpot::Random
{
RandomSource& Source();

/// From `min` up to but excluding `max`.
inline int Range(int min, int max)
{
    return Source().Range(min, max);
}

inline float Range(float min, float max)
{
    return Source().Range(min, max);
}

/// From 0 up to but excluding 1.
inline float Value()
{
    return Source().Value();
}
} // namespace glimmerpot::Random
