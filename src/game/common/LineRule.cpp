/*
 * Finds the winning run on each pay line and appends it as a win without a multiplier. A line is
 * first read into a `Run`, then judged against the rule, and only a winner has its cells
 * collected.
 */
#include "game/common/LineRule.hpp"

namespace glimmerpot
{
namespace
{

constexpr int SHORTEST_ORDINARY_RUN = 3;

struct Run
{
    int symbol = 0;
    int length = 0;
    int leadingWilds = 0;
    int wilds = 0;
};

// From the right, step 0 of a five-reel line is reel 4 and step 4 is reel 0.
CellPosition CellAt(const LineDefinitionVo& line, LineDirection direction, int step)
{
    const int lastReel = static_cast<int>(line.Path.size()) - 1;
    return line.CellOn(direction == LineDirection::FromLeft ? step : lastReel - step);
}

Run ReadRun(const SymbolGrid& grid, const LineDefinitionVo& line, LineDirection direction, int wild)
{
    // Starting with the wild means "no ordinary symbol yet". With wild 1, the cells 1 1 5 1 7 give
    // symbol 5, length 4, two leading wilds and three wilds in all. Without a wild, `NONE` matches
    // no symbol id, so the first cell sets the symbol.
    Run run{.symbol = wild};
    for (; run.length < grid.Reels(); ++run.length)
    {
        const int symbol = grid[CellAt(line, direction, run.length)];
        if (symbol == wild)
        {
            ++run.wilds;
            run.leadingWilds += run.symbol == wild ? 1 : 0;
        }
        else if (run.symbol == wild)
            run.symbol = symbol;
        else if (symbol != run.symbol)
            break;
    }
    return run;
}

// Two wilds followed by a scatter take the scatter as their symbol and so win nothing.
bool Wins(const Run& run, const LineRule& rule)
{
    const int shortest = rule.paysFromTwo.Contains(run.symbol) ? 2 : SHORTEST_ORDINARY_RUN;
    return run.length >= shortest && run.symbol != rule.scatter;
}

} // namespace

void LineRule::SpocitajLines(WinList& wins, const SymbolGrid& grid, const LineList& lines,
                             LineDirection direction) const
{
    for (std::size_t number = 0; number < lines.size(); ++number)
    {
        const Run run = ReadRun(grid, lines[number], direction, wild);
        if (!Wins(run, *this))
            continue;

        WinLineVo& win = wins.emplace_back();
        win._lineNumber = static_cast<int>(number);
        win._symbolType = run.symbol;
        win._wildCountFromStart = run.leadingWilds;
        win._wildCount = run.wilds;
        for (int step = 0; step < run.length; ++step)
            win._items.Add(CellAt(lines[number], direction, step));
    }
}

} // namespace glimmerpot
