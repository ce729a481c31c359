#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <iosfwd>

namespace glimmerpot
{

/// Writes how many records a machine's lists hold for each wanted multiplier and for its features.
void Logguj(std::ostream& out, MachineId machine, const PrototypeLists& lists);

} // namespace glimmerpot
