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

/// Why the machine's own batch generator leaves out a sound record, or nothing. Its checks hold its batches to what
/// they were made for, as DudodAzev2's to the screens worth its feature's 66; the lists hold more, which the game
/// draws.
std::string_view RejectionInOwnBatch(MachineId machine, const WinPrototypeVo& record);

} // namespace glimmerpot
