/*
 * Evaluates a grid into one list of wins: first the stars, then the lines, and at the end the
 * prices for all of them together. Pricing has to come last, because it works on the finished
 * list.
 */
#include "game/engines/zozidida/rules/DududuroRules.hpp"

namespace glimmerpot
{
namespace
{

using Symbols = DududuroSymbols;

constexpr LineRule LINE_RULE{.wild = Symbols::Joker, .scatter = Symbols::Scatter, .paysFromTwo = {Symbols::Ceresna}};

/// What a win pays that the table does not list: five jokers, or more than five stars.
constexpr float UNLISTED_PAY = 1;

} // namespace

// The price for two cherries goes with paysFromTwo in LINE_RULE. Another symbol added there
// without a price for two would have its pairs paid at UNLISTED_PAY.
DududuroRules::DududuroRules()
    : MachineRules({
          .machine = MachineId::Zozidida,
          .symbolNames = {"citron", "pomaranc", "ceresna", "melon", "hrozno", "slivka", "sedma", "joker", "scatter"},
          .lines = FiveFruitLines(),
          .pays =
              {
                  {{Symbols::Citron, Symbols::Pomaranc, Symbols::Slivka}, {{3, 2}, {4, 5}, {5, 10}}},
                  {{Symbols::Ceresna}, {{2, 1}, {3, 2}, {4, 5}, {5, 10}}},
                  {{Symbols::Melon, Symbols::Hrozno}, {{3, 5}, {4, 10}, {5, 20}}},
                  {{Symbols::Sedma}, {{3, 10}, {4, 40}, {5, 100}}},
                  {{Symbols::Scatter}, {{3, 2}, {4, 10}, {5, 20}}},
              },
          .strips = {.firstSymbol = Symbols::Sedma,
                     .oncePerStrip = {Symbols::Joker, Symbols::Scatter},
                     .highestReplacement = Symbols::Sedma},
      })
{
}

const DududuroRules& DududuroRules::Get()
{
    static const DududuroRules RULES;
    return RULES;
}

WinList DududuroRules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins;
    // Goes before the lines so that the star win heads the list.
    SpocitajScatter(wins, grid, Symbols::Scatter, LINE_NUMBER_SCATTER);
    SpocitajLines(wins, grid);
    RecountMultipliers(wins);
    return wins;
}

void DududuroRules::SpocitajLines(WinList& wins, const SymbolGrid& grid) const
{
    LINE_RULE.SpocitajLines(wins, grid, Lines());
    // The list already holds the star win, which this loop passes over, as only wins of type Joker
    // are changed.
    for (DududuroWinLineVo& win : wins)
        if (win._symbolType == Symbols::Joker)
            win._symbolType = SYMBOL_OF_FIVE_JOKERS;
}

void DududuroRules::RecountMultipliers(WinList& wins) const
{
    Price(wins);
    // A price still at 0 means that the table has no entry. Five jokers carry symbol 0, which is
    // not in the table, and so end up with 1.
    for (DududuroWinLineVo& win : wins)
        if (win._betWinMultiplier == 0)
            win._betWinMultiplier = UNLISTED_PAY;
}

} // namespace glimmerpot
