#pragma once

#include "game/common/SymbolGrid.hpp"
#include "game/common/WinPrototypeVo.hpp"

#include <string_view>

namespace glimmerpot
{

/// What became of a screen that was to be recorded.
struct Recording
{
    /// Null for a screen that the running game must never be dealt.
    std::shared_ptr<WinPrototypeVo> record;
    /// Why there is no record.
    std::string_view rejection;
};

/// Evaluates a screen with the machine's own rules and makes its record, with the machine's feature flags.
Recording VygenerujPrototype(MachineId machine, const SymbolGrid& grid);

} // namespace glimmerpot
