#pragma once

#include "game/common/MachineInfo.hpp"

#include <span>

namespace glimmerpot
{

/// The code for a machine's feature, or for the lower of its two.
inline constexpr float FEATURE_CODE = -1;
/// The code for the higher feature of DiruzOravid and Tigers.
inline constexpr float HIGH_FEATURE_CODE = -2;

/// Wins in bets, both bounds included.
struct MultiplierRange
{
    float lowest = 0;
    float highest = 0;

    constexpr bool Contains(float multiplier) const { return multiplier >= lowest && multiplier <= highest; }
};

/// Whether two multipliers differ by less than a millionth of the larger one. Only 0 matches 0.
bool MultipliersMatch(float first, float second);

/// The total wins that a machine's ordinary winning prototypes may carry, in ascending order.
std::span<const float> WantedMultipliers(MachineId machine);

/// Whether the value is exactly one of the machine's wanted multipliers.
bool IsWantedMultiplier(MachineId machine, float multiplier);

} // namespace glimmerpot
