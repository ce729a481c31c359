/*
 * Holds the steps that the machines' evaluations share: filling reels, collecting scatter and
 * full-screen wins, mending wild runs and pricing. The collecting steps append wins without a
 * multiplier, and pricing then works from each win's symbol and number of cells, so whatever
 * changes either has to run before it.
 */
#include "game/common/MachineRules.hpp"

#include <utility>

namespace glimmerpot
{
namespace
{

// With three rows, index 3 is the bottom cell of reel 1.
CellPosition CellReelByReel(const SymbolGrid& grid, int index)
{
    return {index / grid.Rows(), index % grid.Rows()};
}

// Row 0 is the bottom, hence the subtraction: on a 5 by 3 screen index 0 is the top left cell and
// index 5 the one below it.
CellPosition CellTopRowFirst(const SymbolGrid& grid, int index)
{
    return {index % grid.Reels(), grid.Rows() - 1 - index / grid.Reels()};
}

} // namespace

MachineRules::MachineRules(Definition definition) : m_definition(std::move(definition)) {}

std::string_view MachineRules::GetSymbolString(int symbol) const
{
    return Info().HasSymbol(symbol) ? m_definition.symbolNames[static_cast<std::size_t>(symbol - 1)] : "invalid symbol";
}

SymbolGrid MachineRules::MakeGrid(std::span<const int> symbols) const
{
    return {Info().reels, Info().rows, symbols};
}

// All reels draw from one filler, so merging the two loops would change the order of its draws.
ReelFill MachineRules::NaplnValce(StripFiller& filler) const
{
    ReelFill fill;
    for (int reel = 0; reel < Info().reels; ++reel)
        fill.strips.push_back(MakeTurningStrip(filler, reel));
    for (int reel = 0; reel < Info().reels; ++reel)
        fill.stopColumns.push_back(MakeStopColumn(filler, reel));
    return fill;
}

StripDraw MachineRules::DrawFor(int /*reel*/, int changeChance) const
{
    return {changeChance, Info().symbolCount};
}

Strip MachineRules::MakeTurningStrip(StripFiller& filler, int reel) const
{
    return filler.Fill(STRIP_LENGTH, DrawFor(reel, USUAL_CHANGE_CHANCE));
}

Strip MachineRules::MakeStopColumn(StripFiller& filler, int reel) const
{
    return filler.Fill(Info().rows, DrawFor(reel, USUAL_CHANGE_CHANCE));
}

void MachineRules::CountBetMultiplierInWinline(WinLineVo& winline) const
{
    winline._betWinMultiplier = Pays().Multiplier(winline._symbolType, winline._items.Count());
}

void MachineRules::Price(WinList& wins) const
{
    for (WinLineVo& win : wins)
        CountBetMultiplierInWinline(win);
}

void MachineRules::SpocitajScatter(WinList& wins, const SymbolGrid& grid, int symbol, int lineNumber, ScanOrder order)
{
    if (grid.Count(symbol) < SCATTERS_NEEDED)
        return;

    WinLineVo& win = wins.emplace_back();
    win._lineNumber = lineNumber;
    win._symbolType = symbol;
    const auto scan = order == ScanOrder::ReelByReel ? CellReelByReel : CellTopRowFirst;
    for (int index = 0; index < grid.Reels() * grid.Rows(); ++index)
        if (const CellPosition cell = scan(grid, index); grid[cell] == symbol)
            win._items.Add(cell);
}

// If all cells are equal, the first one names the symbol, so one count settles the question.
void MachineRules::SpocitajWinX2(WinList& wins, const SymbolGrid& grid, SymbolSet symbols, int lineNumber)
{
    const int symbol = grid[{0, 0}];
    if (symbols.Contains(symbol) && grid.Count(symbol) == grid.Reels() * grid.Rows())
        SpocitajScatter(wins, grid, symbol, lineNumber);
}

// With `fewestWilds` 2, the cells wild, wild, 5 become a win of two cells as `symbol`, provided 5
// is in `outpaid`. A longer run, such as wild, wild, 5, 5, stays as it is.
void MachineRules::FixWildsFromStart(WinLineVo& win, int fewestWilds, SymbolSet outpaid, int symbol)
{
    const int wilds = win._wildCountFromStart;
    if (wilds < fewestWilds || win._items.Count() != wilds + 1 || !outpaid.Contains(win._symbolType))
        return;
    win._symbolType = symbol;
    win._items.RemoveLast();
}

} // namespace glimmerpot
