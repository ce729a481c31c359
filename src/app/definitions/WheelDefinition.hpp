#pragma once

namespace glimmerpot
{
/// One segment of a wheel of fortune.
struct WheelDefinition
{
    int _Id = 0;
    float _Probability = 0;
    float _BaseCreditsMultiplicator = 0; ///< Multiplies the wheel's base amount.
};
} // namespace glimmerpot
