#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/rariDodod/rules/RariDododSymbols.hpp"

namespace glimmerpot
{

using RariDododWinLineVo = WinLineVo;

/// RariDodod: twenty lines over four rows, and scatters that open the basket game. The scatter win comes last.
class RariDododRules final : public MachineRules
{
public:
    static constexpr int LINE_NUMBER_SCATTER = -1;

    static const RariDododRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

    /// Scatters are drawn on the three inner reels only.
    StripDraw DrawFor(int reel, int changeChance) const override;

private:
    RariDododRules();

    Strip MakeTurningStrip(StripFiller& filler, int reel) const override;
    Strip MakeStopColumn(StripFiller& filler, int reel) const override;
};

} // namespace glimmerpot
