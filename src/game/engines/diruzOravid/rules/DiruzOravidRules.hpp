#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/diruzOravid/rules/DiruzOravidSymbols.hpp"

namespace glimmerpot
{

using DiruzOravidWinLineVo = WinLineVo;

/// DiruzOravid: five lines that pay from both sides, a scatter, a full-screen win and the walking joker.
///
/// The list holds the plain screen's lines (from the left, then from the right), its scatter and full-screen wins,
/// and then, for each step of a walk, a marker with the step's cell followed by the lines of that step.
class DiruzOravidRules final : public MachineRules
{
public:
    /// The full screen.
    static constexpr int LINE_NUMBER_PLNKA = -1;
    static constexpr int LINE_NUMBER_SCATTER = -2;
    /// A marker of the walk: it pays nothing and holds the one cell of its step.
    static constexpr int LINE_NUMBER_JOKER = -3;

    static constexpr CellPosition CENTRE_CELL{2, 1};

    /// The walk: once around the border, clockwise from the top of the middle reel, and home to the centre.
    static constexpr std::array<CellPosition, 14> JOKER_POSITIONS{{{2, 2},
                                                                   {3, 2},
                                                                   {4, 2},
                                                                   {4, 1},
                                                                   {4, 0},
                                                                   {3, 0},
                                                                   {2, 0},
                                                                   {1, 0},
                                                                   {0, 0},
                                                                   {0, 1},
                                                                   {0, 2},
                                                                   {1, 2},
                                                                   {2, 2},
                                                                   {2, 1}}};

    static const DiruzOravidRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

    /// Jokers are drawn on the middle reel only.
    StripDraw DrawFor(int reel, int changeChance) const override;

    /// Whether the wins of a screen hold the joker's walk.
    static bool IsFeatureGame(const WinList& wins) { return FindWin(wins, LINE_NUMBER_JOKER) != nullptr; }

private:
    DiruzOravidRules();

    Strip MakeTurningStrip(StripFiller& filler, int reel) const override;

    void SpocitajLines(WinList& wins, const SymbolGrid& grid, int jokerIndex) const;
    void SpocitajJokerBonus(WinList& wins, const SymbolGrid& grid) const;
};

} // namespace glimmerpot
