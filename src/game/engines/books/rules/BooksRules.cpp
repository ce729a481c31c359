/*
 * Holds the pay table of Books and evaluates a screen in two separate passes. Evaluate finds and
 * prices the ordinary wins, with books as wilds and scatter. For a free spin, ExpandingCells then
 * tells the caller which cells to change, and SpocitajFeatureVyhru pays the grid once they have
 * been changed. No pass alters the grid or keeps anything between calls.
 */
#include "game/engines/books/rules/BooksRules.hpp"

namespace glimmerpot
{
namespace
{

using Symbols = BooksSymbols;

constexpr SymbolSet LOW_SYMBOLS{Symbols::Acko, Symbols::Kacko, Symbols::Qcko, Symbols::Jecko, Symbols::Desina};
// Read both by the line rule and by CellsNeeded, so ordinary and feature wins start at the same
// length. These must also be the symbols with a pay for two in the table below.
constexpr SymbolSet HIGH_SYMBOLS{Symbols::Vtak, Symbols::Scarabeus, Symbols::Typek, Symbols::Sfinga};
constexpr LineRule LINE_RULE{.wild = Symbols::Kniha, .paysFromTwo = HIGH_SYMBOLS};

// Compares ids exactly, so a book does not stand in for the symbol here, and a gap does not end
// the count.
CellList CellsShowing(int symbol, const LineDefinitionVo& line, const SymbolGrid& grid)
{
    CellList cells;
    for (int reel = 0; reel < grid.Reels(); ++reel)
        if (grid[line.CellOn(reel)] == symbol)
            cells.Add(line.CellOn(reel));
    return cells;
}

} // namespace

BooksRules::BooksRules()
    : MachineRules({
          .machine = MachineId::Books,
          .symbolNames = {"Acko", "Kacko", "Qcko", "Jecko", "Desina", "Vtak", "Scarabeus", "Typek", "Sfinga", "Kniha"},
          .lines = {{"11111", "5FA9FD"},
                    {"22222", "D61725"},
                    {"00000", "3FA337"},
                    {"21012", "E8EB00"},
                    {"01210", "F4780B"},
                    {"10001", "79F361"},
                    {"12221", "EC9581"},
                    {"00122", "60F2FF"},
                    {"22100", "F54889"},
                    {"01112", "ECB1FF"}},
          .pays =
              {
                  {{Symbols::Acko, Symbols::Kacko}, {{3, 0.5F}, {4, 2}, {5, 5}}},
                  {{Symbols::Qcko, Symbols::Jecko, Symbols::Desina}, {{3, 0.5F}, {4, 1}, {5, 3}}},
                  {{Symbols::Vtak, Symbols::Scarabeus}, {{2, 0.5F}, {3, 1}, {4, 3}, {5, 10}}},
                  {{Symbols::Typek}, {{2, 1}, {3, 3}, {4, 10}, {5, 20}}},
                  {{Symbols::Sfinga}, {{2, 0.5F}, {3, 2}, {4, 5}, {5, 15}}},
                  {{Symbols::Kniha}, {{3, 2}, {4, 20}, {5, 50}}},
              },
          .strips = {.oncePerStrip = {Symbols::Vtak, Symbols::Scarabeus, Symbols::Typek, Symbols::Sfinga,
                                      Symbols::Kniha},
                     .highestReplacement = Symbols::Desina},
      })
{
}

const BooksRules& BooksRules::Get()
{
    static const BooksRules RULES;
    return RULES;
}

WinList BooksRules::Evaluate(const SymbolGrid& grid) const
{
    return Evaluate(grid, NO_FEATURE_SYMBOL);
}

WinList BooksRules::Evaluate(const SymbolGrid& grid, int featureSymbol) const
{
    WinList wins;
    LINE_RULE.SpocitajLines(wins, grid, Lines());
    // Runs before the scatter is added, or the books' own win would be treated as a line, and
    // before pricing, since it may change the symbol that a line pays as.
    for (BooksWinLineVo& win : wins)
        FixBooksFromStart(win, featureSymbol);
    SpocitajScatter(wins, grid, Symbols::Kniha, LINE_NUMBER_SCATTER);
    Price(wins);
    return wins;
}

int BooksRules::PocetKnih(const WinList& wins)
{
    const BooksWinLineVo* books = FindWin(wins, LINE_NUMBER_SCATTER);
    // Without a scatter win there is no such entry, hence the 0.
    return books != nullptr ? books->_items.Count() : 0;
}

int BooksRules::CellsNeeded(int featureSymbol)
{
    return HIGH_SYMBOLS.Contains(featureSymbol) ? 2 : 3;
}

bool BooksRules::Expands(const SymbolGrid& grid, int featureSymbol)
{
    int reels = 0;
    // Counts reels, not cells: a symbol that stands twice on one reel counts once.
    for (int reel = 0; reel < grid.Reels(); ++reel)
        reels += grid.ReelShows(reel, featureSymbol) ? 1 : 0;
    return reels >= CellsNeeded(featureSymbol);
}

CellList BooksRules::ExpandingCells(const SymbolGrid& grid, int featureSymbol)
{
    CellList cells;
    if (!Expands(grid, featureSymbol))
        return cells;
    // Cells that already show the symbol are skipped, so a reel of three rows with one of them
    // adds two cells. Rows run downwards in number because the highest is the top.
    for (int reel = 0; reel < grid.Reels(); ++reel)
        for (int row = grid.Rows() - 1; row >= 0; --row)
            if (grid.ReelShows(reel, featureSymbol) && grid[{reel, row}] != featureSymbol)
                cells.Add({reel, row});
    return cells;
}

WinList BooksRules::SpocitajFeatureVyhru(const SymbolGrid& grid, int featureSymbol) const
{
    WinList wins;
    for (std::size_t number = 0; number < Lines().size(); ++number)
    {
        // On the expanded screen a covered reel gives a cell to every line. Sfinga on reels 0, 2
        // and 4 thus makes three cells on all ten lines, each paying the table's 2.
        const CellList cells = CellsShowing(featureSymbol, Lines()[number], grid);
        if (cells.Count() >= CellsNeeded(featureSymbol))
            wins.push_back({._lineNumber = static_cast<int>(number), ._items = cells, ._symbolType = featureSymbol});
    }
    Price(wins);
    return wins;
}

/// Leading books pay on their own as the best symbol that is not expanding, where that is worth at least the whole run.
void BooksRules::FixBooksFromStart(BooksWinLineVo& win, int featureSymbol)
{
    // Typek pays most, but while it is the one that expands, Sfinga takes its place.
    const int best = featureSymbol == Symbols::Typek ? Symbols::Sfinga : Symbols::Typek;
    if (win._symbolType == Symbols::Kniha)
        win._symbolType = best;

    FixWildsFromStart(win, 2, LOW_SYMBOLS, best);
    // Four Typek pay 10, as much as five Vtak or Scarabeus, but four Sfinga pay only 5. Against
    // low symbols either will do, since five Acko pay 5 as well.
    if (best == Symbols::Typek)
        FixWildsFromStart(win, 4, {Symbols::Vtak, Symbols::Scarabeus}, best);
}

} // namespace glimmerpot
