#pragma once

#include "game/common/MachineInfo.hpp"

#include <vector>

namespace glimmerpot
{

/// Reels, numbered from 1, that an author fills with one symbol together.
using ReelCombination = std::vector<int>;

/// Hunters: the nineteen sets over which GenerujPoStlpcoch lays each symbol, the whole screen last.
/// Lucky: every set of one to four of its reels, the smaller sets first and each size in order of its members.
/// No other machine has any.
std::vector<ReelCombination> YoloCombinations(MachineId machine);

} // namespace glimmerpot
