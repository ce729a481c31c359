/*
 * Compares multipliers with a tolerance and lists the ones wanted for each machine.
 */
#include "game/common/Multipliers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace glimmerpot
{

// The tolerance grows with the larger value: near 20 it is about 0.00002, so 20 and 20.00001 match
// but 20 and 20.1 do not.
bool MultipliersMatch(float first, float second)
{
    constexpr float RELATIVE_TOLERANCE = 0.000001F;
    // Keeps the tolerance above zero. The comparison is strict, so without it 0 would not match 0.
    constexpr float LEAST_TOLERANCE = 8 * std::numeric_limits<float>::denorm_min();
    const float larger = std::max(std::abs(first), std::abs(second));
    return std::abs(first - second) < std::max(RELATIVE_TOLERANCE * larger, LEAST_TOLERANCE);
}

// The lists are static, so the returned span stays valid after the call. Their order must follow
// `MachineId`.
std::span<const float> WantedMultipliers(MachineId machine)
{
    // clang-format off
    static const PerMachine<std::vector<float>> WANTED{{
        /* Zozidida    */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 100},
        /* Books       */ {0.5F, 1, 1.5F, 2, 2.5F, 3, 4, 5, 10, 15, 20},
        /* DureZuzera  */ {2, 4, 8, 12, 16, 20, 24, 32, 40, 60},
        /* Zizavavad81 */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 60},
        /* Lucky       */ {0, 0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.9F, 1, 1.5F, 2, 4, 6, 8, 10, 12, 16, 20,
                           30, 40},
        /* DudodAzev2  */ {1, 2, 3, 4, 6, 9, 12, 18, 20, 27, 30, 54, 66},
        /* DiruzOravid */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 100},
        /* Tigers      */ {0.5F, 1, 1.5F, 2, 3, 4, 5, 6, 9, 10, 12, 15, 20, 40, 60},
        /* Hunters     */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 22, 25, 30, 33, 35, 40, 44, 60, 66, 80, 88, 100, 200,
                           220, 300},
        /* RariDodod   */ {0.5F, 1, 1.5F, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 20, 25, 30, 40, 50, 60, 80},
    }};
    // clang-format on
    return WANTED[IndexOf(machine)];
}

// Compares exactly, unlike `MultipliersMatch`: the literal 0.1F is found for Lucky, but a
// calculated value one bit away from it is not.
bool IsWantedMultiplier(MachineId machine, float multiplier)
{
    return std::ranges::count(WantedMultipliers(machine), multiplier) > 0;
}

} // namespace glimmerpot
