/*
 * Finds the wins on three reels and prices them. Runs made of jokers alone are first split into
 * one win per paying symbol, then the full screen is added, and last the prices are set and raised
 * for jokers.
 */
#include "game/engines/dudodAzev2/rules/DudodAzev2Rules.hpp"

namespace glimmerpot
{
namespace
{

using Symbols = DudodAzev2Symbols;

constexpr LineRule LINE_RULE{.wild = Symbols::Joker};
constexpr SymbolSet LOW_SYMBOLS{1, 2, 3, 4};

// The joker has no row in the pay table, so a run of three is paid through its copies: 4 x 1 + 2 x
// 4 + 6 + 20 = 38, and 57 after JOKER_FACTOR.
void AddAsEverySymbol(WinList& wins, const WinLineVo& jokers)
{
    for (int symbol = Symbols::Symbol1; symbol <= Symbols::Symbol8; ++symbol)
        wins.emplace_back(jokers)._symbolType = symbol;
}

} // namespace

DudodAzev2Rules::DudodAzev2Rules()
    : MachineRules({
          .machine = MachineId::DudodAzev2,
          .symbolNames = {"Symbol1", "Symbol2", "Symbol3", "Symbol4", "Symbol5", "Symbol6", "Symbol7", "Symbol8",
                          "Joker"},
          .lines = AllWaysLines(3, "FFFFFF"),
          .pays =
              {
                  {{1, 2, 3, 4}, {{3, 1}, {9, 27}}},
                  {{5, 6}, {{3, 4}}},
                  {{7}, {{3, 6}}},
                  {{8}, {{3, 20}}},
              },
          .strips = {.oncePerStrip = {Symbols::Joker}, .highestReplacement = Symbols::Symbol4},
      })
{
}

const DudodAzev2Rules& DudodAzev2Rules::Get()
{
    static const DudodAzev2Rules RULES;
    return RULES;
}

WinList DudodAzev2Rules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins = SpocitajLines(grid);
    SpocitajWinX2(wins, grid, LOW_SYMBOLS, LINE_NUMBER_PLNKA);
    FixAndRecountMultipliers(wins);
    return wins;
}

WinList DudodAzev2Rules::SpocitajLines(const SymbolGrid& grid) const
{
    WinList runs;
    LINE_RULE.SpocitajLines(runs, grid, Lines());

    WinList wins;
    for (DudodAzev2WinLineVo& run : runs)
    {
        // Set before the split, because the copies take the count over and need it to earn the
        // factor.
        run._jokerCount = run._wildCount;
        if (run._symbolType == Symbols::Joker)
            AddAsEverySymbol(wins, run);
        else
            wins.push_back(run);
    }
    return wins;
}

void DudodAzev2Rules::FixAndRecountMultipliers(WinList& wins) const
{
    // Pricing comes first, since the factor works on the priced multiplier. It is applied once per
    // win: two jokers give 1.5, not 2.25.
    Price(wins);
    for (DudodAzev2WinLineVo& win : wins)
        if (win._jokerCount > 0)
            win._betWinMultiplier *= JOKER_FACTOR;
}

} // namespace glimmerpot
