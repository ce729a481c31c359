/*
 * Scores a screen in two steps, first collecting the line wins and then pricing them from the pay
 * table given to the base class. The chip tests work on that finished list, so they need no grid
 * and can be asked after any evaluation.
 */
#include "game/engines/dureZuzera/rules/DureZuzeraRules.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

using Symbols = DureZuzeraSymbols;

// Index of "111" in the list of lines, which runs through row 1 on all three reels. Reordering the
// lines would move the chip chance to another line.
constexpr int MIDDLE_LINE = 0;
constexpr SymbolSet CHIPS{Symbols::BlueChip, Symbols::RedChip};

} // namespace

DureZuzeraRules::DureZuzeraRules()
    : MachineRules({
          .machine = MachineId::DureZuzera,
          .symbolNames = {"Ceresna", "Slivka", "Hruska", "Zvonec", "Melon", "Bar", "Sedma", "BlueChip", "RedChip"},
          .lines = LinesOfOneColor("520169", {"111", "222", "000", "210", "012"}),
          .pays =
              {
                  {{Symbols::Ceresna, Symbols::Slivka}, {{3, 8}}},
                  {{Symbols::Hruska}, {{3, 12}}},
                  {{Symbols::Zvonec}, {{3, 16}}},
                  {{Symbols::Melon}, {{3, 20}}},
                  {{Symbols::Bar}, {{3, 40}}},
                  {{Symbols::Sedma}, {{3, 60}}},
                  {{Symbols::BlueChip, Symbols::RedChip}, {{3, 2}}},
              },
          .strips = {},
      })
{
}

const DureZuzeraRules& DureZuzeraRules::Get()
{
    static const DureZuzeraRules RULES;
    return RULES;
}

WinList DureZuzeraRules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins;
    LineRule().SpocitajLines(wins, grid, Lines());
    Price(wins);
    return wins;
}

bool DureZuzeraRules::IsChipLine(const DureZuzeraWinLineVo& win)
{
    // A chip line elsewhere still pays its 3 of a kind, but fails here.
    return win._lineNumber == MIDDLE_LINE && CHIPS.Contains(win._symbolType);
}

bool DureZuzeraRules::IsChipChance(const WinList& wins)
{
    return std::ranges::any_of(wins, IsChipLine);
}

} // namespace glimmerpot
