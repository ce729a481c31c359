/*
 * Turns a stopped screen into one priced list of wins. Evaluate collects lines from both sides,
 * the scatter and the full screen; a joker in the centre then appends the walk, which runs the
 * same line search on a changed copy of the screen for each step. Prices are set once, at the end,
 * so the lines of the walk are covered too.
 */
#include "game/engines/diruzOravid/rules/DiruzOravidRules.hpp"

namespace glimmerpot
{
namespace
{

using Symbols = DiruzOravidSymbols;

constexpr LineRule LINE_RULE{.wild = Symbols::Joker, .scatter = Symbols::Scatter, .paysFromTwo = {Symbols::Symbol1}};
constexpr SymbolSet LOW_SYMBOLS{1, 2, 3, 4};
// Marks the lines of the plain screen; the steps of a walk count from 0.
constexpr int NO_WALK = -1;

// Counts over the whole line, so a joker beyond the end of the paid run is included.
int JokersOn(const LineDefinitionVo& line, const SymbolGrid& grid)
{
    int jokers = 0;
    for (int reel = 0; reel < grid.Reels(); ++reel)
        jokers += grid[line.CellOn(reel)] == Symbols::Joker ? 1 : 0;
    return jokers;
}

} // namespace

DiruzOravidRules::DiruzOravidRules()
    : MachineRules({
          .machine = MachineId::DiruzOravid,
          .symbolNames = {"Symbol1", "Symbol2", "Symbol3", "Symbol4", "Symbol5", "Symbol6", "Symbol7", "Scatter",
                          "Joker"},
          .lines = FiveFruitLines(),
          .pays =
              {
                  {{1}, {{2, 1}, {3, 2}, {4, 5}, {5, 10}, {15, 50}}},
                  {{2, 3, 4}, {{3, 2}, {4, 5}, {5, 10}, {15, 50}}},
                  {{5, 6}, {{3, 5}, {4, 10}, {5, 20}}},
                  {{7}, {{3, 10}, {4, 40}, {5, 100}}},
                  {{Symbols::Scatter}, {{3, 2}, {4, 10}, {5, 20}}},
              },
          .strips = {.oncePerStrip = {Symbols::Symbol7, Symbols::Scatter, Symbols::Joker},
                     .highestReplacement = Symbols::Symbol4,
                     .repeatsAnyPrevious = true,
                     .redrawsPerCopy = true},
      })
{
}

const DiruzOravidRules& DiruzOravidRules::Get()
{
    static const DiruzOravidRules RULES;
    return RULES;
}

WinList DiruzOravidRules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins;
    SpocitajLines(wins, grid, NO_WALK);
    SpocitajScatter(wins, grid, Symbols::Scatter, LINE_NUMBER_SCATTER);
    SpocitajWinX2(wins, grid, LOW_SYMBOLS, LINE_NUMBER_PLNKA);
    if (grid[CENTRE_CELL] == Symbols::Joker)
        SpocitajJokerBonus(wins, grid);
    Price(wins);
    return wins;
}

StripDraw DiruzOravidRules::DrawFor(int reel, int changeChance) const
{
    return {changeChance, reel == CENTRE_CELL.reel ? Symbols::Joker : Symbols::Scatter};
}

// No joker comes from the random draw here, even on the middle reel; there FillMarked sets them in
// at MARKER_SPACING.
Strip DiruzOravidRules::MakeTurningStrip(StripFiller& filler, int reel) const
{
    constexpr StripDraw NO_JOKER{USUAL_CHANGE_CHANCE, Symbols::Scatter};
    return reel == CENTRE_CELL.reel ? filler.FillMarked(STRIP_LENGTH, NO_JOKER, Symbols::Joker, MARKER_SPACING)
                                    : filler.Fill(STRIP_LENGTH, NO_JOKER);
}

void DiruzOravidRules::SpocitajLines(WinList& wins, const SymbolGrid& grid, int jokerIndex) const
{
    WinList runs;
    LINE_RULE.SpocitajLines(runs, grid, Lines(), LineDirection::FromLeft);
    LINE_RULE.SpocitajLines(runs, grid, Lines(), LineDirection::FromRight);
    for (DiruzOravidWinLineVo& run : runs)
    {
        // A run over all five reels is found from both sides. The copy that does not begin on reel
        // 0 is dropped, so it pays once; shorter runs from the right stay.
        const bool isPaidFromTheLeft = run._items.Count() == grid.Reels() && run._items[0].reel != 0;
        if (isPaidFromTheLeft)
            continue;
        run._jokerCount = JokersOn(Lines()[static_cast<std::size_t>(run._lineNumber)], grid);
        run._jokerIndex = jokerIndex;
        wins.push_back(run);
    }
}

void DiruzOravidRules::SpocitajJokerBonus(WinList& wins, const SymbolGrid& grid) const
{
    int step = 0;
    for (const CellPosition cell : JOKER_POSITIONS)
    {
        // The marker is filled in before SpocitajLines appends to the same list, so the reference
        // is not used after the list has grown.
        DiruzOravidWinLineVo& marker = wins.emplace_back();
        marker._lineNumber = LINE_NUMBER_JOKER;
        marker._jokerIndex = step;
        marker._items.Add(cell);

        // Each step starts from the original screen: the joker of the step before is gone, but the
        // one in the centre stays. Steps 0 and 12 both visit {2, 2} and so pay the same lines, and
        // step 13, back in the centre, pays the plain lines again.
        SymbolGrid visited = grid;
        visited[cell] = Symbols::Joker;
        SpocitajLines(wins, visited, step++);
    }
}

} // namespace glimmerpot
