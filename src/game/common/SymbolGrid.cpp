/*
 * Keeps the cells at the front of a fixed array and answers queries through Symbols and Column,
 * views of just the cells in use. These point into the grid and must not outlive it.
 */
#include "game/common/SymbolGrid.hpp"

#include <algorithm>
#include <cassert>

namespace glimmerpot
{

SymbolGrid::SymbolGrid(int reels, int rows, std::span<const int> symbols) : m_reels(reels), m_rows(rows)
{
    assert(reels <= MAX_REELS && rows <= MAX_ROWS);
    // Symbols() relies on the reels and rows set above: 5 by 3 takes 15 symbols at most.
    std::copy_n(symbols.begin(), std::min(symbols.size(), Symbols().size()), m_symbols.begin());
}

std::span<const int> SymbolGrid::Symbols() const
{
    return {m_symbols.data(), static_cast<std::size_t>(m_reels * m_rows)};
}

std::span<const int> SymbolGrid::Column(int reel) const
{
    // With 3 rows, reel 2 starts at index 6.
    return Symbols().subspan(IndexOf({reel, 0}), static_cast<std::size_t>(m_rows));
}

std::vector<int> SymbolGrid::ToList() const
{
    const auto symbols = Symbols();
    return {symbols.begin(), symbols.end()};
}

int SymbolGrid::Count(int symbol) const
{
    return static_cast<int>(std::ranges::count(Symbols(), symbol));
}

bool SymbolGrid::ReelShows(int reel, int symbol) const
{
    return std::ranges::count(Column(reel), symbol) > 0;
}

bool SymbolGrid::ReelIsFullOf(int reel, int symbol) const
{
    return std::ranges::count(Column(reel), symbol) == m_rows;
}

} // namespace glimmerpot
