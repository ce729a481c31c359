#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <string>
#include <vector>

namespace glimmerpot
{

/// One way in which a feature grants spins that its own screens can extend, and how many extensions those spins bring
/// on average. Each extension grants the same spins once more, so the feature ends for certain, and in few spins on
/// average, only while every way brings fewer than one; at one or more it may go on for ever.
struct SpinGrant
{
    /// Every such way of the machine's feature, drawing from these lists as the game does. None for a machine whose
    /// lists cannot extend a feature: Lucky makes its free spins itself and never adds to them, and the other machines
    /// have no free spins.
    static std::vector<SpinGrant> OfFeature(MachineId machine, const PrototypeLists& lists);

    std::string name;
    double retriggers = 0;
};

} // namespace glimmerpot
