#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/dureZuzera/rules/DureZuzeraSymbols.hpp"

namespace glimmerpot
{

using DureZuzeraWinLineVo = WinLineVo;

/// DureZuzera: three equal symbols on one of five lines, with no wild and no scatter.
class DureZuzeraRules final : public MachineRules
{
public:
    static const DureZuzeraRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

    /// Whether a win is three equal chips on the middle line.
    static bool IsChipLine(const DureZuzeraWinLineVo& win);

    /// Whether the wins of a screen bring up the chip wheel.
    static bool IsChipChance(const WinList& wins);

private:
    DureZuzeraRules();
};

} // namespace glimmerpot
