#pragma once

#include "game/common/MachineRules.hpp"
#include "game/common/Multipliers.hpp"
#include "game/engines/hunters/rules/HuntersSymbols.hpp"

#include <limits>

namespace glimmerpot
{

using HuntersWinLineVo = WinLineVo;

/// Hunters: eleven lines, each doubled by every wild in its run, and scatters that open the bonus game. The scatter
/// win comes last.
class HuntersRules final : public MachineRules
{
public:
    /// What the ten outcomes of a bonus game up to some size are made of.
    struct BonusBand
    {
        float largestSize;
        /// The multipliers of its winning outcomes, and how many of them there are.
        MultiplierRange wins;
        int winningOutcomes;
    };

    static constexpr int LINE_NUMBER_SCATTER = -1;

    static constexpr std::array<BonusBand, 7> BONUS_BANDS{{
        {20, {1, 2}, 2},
        {40, {1, 2}, 3},
        {60, {1, 4}, 2},
        {80, {1, 4}, 3},
        {120, {1, 6}, 3},
        {200, {5, 10}, 2},
        {std::numeric_limits<float>::infinity(), {5, 10}, 3},
    }};

    static const HuntersRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

    /// Scatters are drawn on the three inner reels only.
    StripDraw DrawFor(int reel, int changeChance) const override;

    /// The band for a bonus game of that size in bets.
    static const BonusBand& BonusBandFor(float size);

    /// Whether a losing screen is quiet enough to land around the pinned cells of a respin.
    static bool IsRespinBase(const SymbolGrid& grid, int unwantedSymbol);

    /// Whether some reel shows one symbol in all rows, which makes a loss look like a near miss.
    static bool IsNiceLoss(const SymbolGrid& grid);

private:
    HuntersRules();

    Strip MakeTurningStrip(StripFiller& filler, int reel) const override;

    void FixAndRecountMultipliers(WinList& wins) const;
};

} // namespace glimmerpot
