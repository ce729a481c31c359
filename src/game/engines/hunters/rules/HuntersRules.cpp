/*
 * Turns a screen into priced wins and sets the limits for the bonus game and the reel strips.
 * Evaluate collects line wins, appends the scatter win, then prices the list and applies the wild
 * multipliers. The other methods are separate tests and choices that leave the rules unchanged.
 */
#include "game/engines/hunters/rules/HuntersRules.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

using Symbols = HuntersSymbols;

// Pes and Pistolnik are the two symbols with a price for two of a kind in the pay table, and the
// two lists must agree.
constexpr LineRule LINE_RULE{
    .wild = Symbols::Wild, .scatter = Symbols::Scatter, .paysFromTwo = {Symbols::Pes, Symbols::Pistolnik}};

} // namespace

HuntersRules::HuntersRules()
    : MachineRules({
          .machine = MachineId::Hunters,
          .symbolNames = {"Symbol1", "Symbol2", "Symbol3", "Symbol4", "Symbol5", "Symbol6", "Vtak", "Byvol", "Pes",
                          "Pistolnik", "Wild", "Scatter"},
          .lines = LinesOfOneColor("FFFFFF", {"11111", "22222", "00000", "21012", "01210", "10001", "12221", "00122",
                                              "22100", "01112", "21110"}),
          .pays =
              {
                  {{1, 2, 3, 4}, {{3, 0.5F}, {4, 1}, {5, 2}}},
                  {{5, 6}, {{3, 1}, {4, 2}, {5, 3}}},
                  {{Symbols::Vtak}, {{3, 2}, {4, 3}, {5, 4}}},
                  {{Symbols::Byvol}, {{3, 3}, {4, 5}, {5, 6}}},
                  {{Symbols::Pes}, {{2, 3}, {3, 4}, {4, 6}, {5, 8}}},
                  {{Symbols::Pistolnik}, {{2, 5}, {3, 10}, {4, 15}, {5, 20}}},
                  {{Symbols::Wild}, {{5, 20}}},
              },
          .strips = {.oncePerStrip = {Symbols::Scatter}, .highestReplacement = Symbols::Symbol6},
      })
{
}

const HuntersRules& HuntersRules::Get()
{
    static const HuntersRules RULES;
    return RULES;
}

WinList HuntersRules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins;
    LINE_RULE.SpocitajLines(wins, grid, Lines());
    SpocitajScatter(wins, grid, Symbols::Scatter, LINE_NUMBER_SCATTER);
    FixAndRecountMultipliers(wins);
    return wins;
}

StripDraw HuntersRules::DrawFor(int reel, int changeChance) const
{
    return {changeChance, IsInnerReel(reel) ? Symbols::Scatter : Symbols::Wild};
}

const HuntersRules::BonusBand& HuntersRules::BonusBandFor(float size)
{
    // Finds the first band whose limit is not below the size: 20 gives the first band and 21 the
    // second. The infinite limit of the last band catches sizes above 200, and the search relies
    // on the bands being in ascending order.
    return *std::ranges::lower_bound(BONUS_BANDS, size, {}, &BonusBand::largestSize);
}

bool HuntersRules::IsRespinBase(const SymbolGrid& grid, int unwantedSymbol)
{
    constexpr int MOST_COPIES = 4;
    // Anything above Pes, so also a wild or scatter, rules the screen out, as does a fifth copy of
    // a symbol. One copy of the unwanted symbol is still accepted.
    const auto isQuiet = [&grid](int symbol) { return symbol <= Symbols::Pes && grid.Count(symbol) <= MOST_COPIES; };
    return std::ranges::all_of(grid.Symbols(), isQuiet) && grid.Count(unwantedSymbol) < 2;
}

bool HuntersRules::IsNiceLoss(const SymbolGrid& grid)
{
    for (int reel = 0; reel < grid.Reels(); ++reel)
        if (grid.ReelIsFullOf(reel, grid[{reel, 0}]))
            return true;
    return false;
}

Strip HuntersRules::MakeTurningStrip(StripFiller& filler, int reel) const
{
    // Random draws place no scatters here. On the inner reels they are put in as markers at a set
    // spacing, and the outer reels get none.
    constexpr StripDraw NO_SCATTER{USUAL_CHANGE_CHANCE, Symbols::Wild};
    return IsInnerReel(reel) ? filler.FillMarked(STRIP_LENGTH, NO_SCATTER, Symbols::Scatter, MARKER_SPACING)
                             : filler.Fill(STRIP_LENGTH, NO_SCATTER);
}

void HuntersRules::FixAndRecountMultipliers(WinList& wins) const
{
    Price(wins);
    // Prices must be set first, as this multiplies them. Three Vtak pay 2, and with two wilds
    // among them 2 x 4 = 8. Five wilds keep their flat 20.
    for (HuntersWinLineVo& win : wins)
        if (win._symbolType != Symbols::Wild)
            win._betWinMultiplier *= static_cast<float>(1 << win._wildCount);
}

} // namespace glimmerpot
