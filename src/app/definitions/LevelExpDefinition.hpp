#pragma once

#include <cstdint>

namespace glimmerpot
{
/// The experience that completes one level, set by hand in place of the curve.
struct LevelExpDefinition
{
    std::int64_t Level = 0;
    std::int64_t ExperienceNeeded = 0;
};
} // namespace glimmerpot
