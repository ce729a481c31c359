#pragma once

#include "game/common/MachineInfo.hpp"

#include <span>

namespace glimmerpot
{

/// The scripted outcomes that a new player is shown once each.
enum class Showcase
{
    BigWin,
    MegaWin,
    FeatureGame,
};

/// The multiplier or feature code that a showcase asks a machine for: one value, or two of equal chance.
std::span<const float> ShowcaseMultipliers(MachineId machine, Showcase showcase);

} // namespace glimmerpot
