#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"

namespace glimmerpot
{

using LuckyWinLineVo = WinLineVo;

/// Lucky: twenty lines over four rows, and scatters that start free spins in which they stay pinned.
///
/// The scatter win comes last. Three to five scatters pay nothing in it; a paid spin never counts it towards its total.
class LuckyRules final : public MachineRules
{
public:
    static constexpr int LINE_NUMBER_SCATTER = -1;

    static const LuckyRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

    /// The free spins that scatters on a paid spin give: 10, 15 or 20 for three to five, else none.
    static int FreeSpinsFor(int scatters);

    /// What the bar shows while the free spins run, in bets, by the number of pinned scatters.
    float RunningPrize(int scatters) const { return Pays().Multiplier(LuckySymbols::Scatter, scatters); }
    /// What scatters pay, in bets: the running prize, but nothing for the three to five that give free spins. It is
    /// also the prize of the free spins by the number of pinned scatters.
    float ScatterPrize(int scatters) const { return FreeSpinsFor(scatters) > 0 ? 0 : RunningPrize(scatters); }

    /// Appends the pinned scatters, reel by reel, as one scatter win that pays `bets`, if there are enough of them.
    static void AddPinnedScatterWin(WinList& wins, const SymbolGrid& pinned, float bets);

    /// Most strips open with a run of wilds: the filler takes the wild as its previous symbol, nine times in ten.
    static void NaplnaPrewWild(StripFiller& filler);

private:
    LuckyRules();

    Strip MakeTurningStrip(StripFiller& filler, int reel) const override;
    Strip MakeStopColumn(StripFiller& filler, int reel) const override;

    void FixAndRecountMultipliers(WinList& wins) const;
};

} // namespace glimmerpot
