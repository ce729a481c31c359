/*
 * Places lobby tiles by first fit in a fixed table of cells and derives the content width from the
 * columns taken. Calls to Place build on one another, so their order decides the layout.
 */
#include "app/screens/slotGamesScroller/TileGrid.hpp"

#include "app/screens/cityBuilder/defSlots/SlotsDefinition.hpp"
#include <algorithm>
#include <span>

namespace glimmerpot
{
namespace
{
constexpr float MARGIN = 20;
constexpr float CONTENT_HEIGHT = 290;

int CellsOf(std::string_view type)
{
    if (type == SlotsDefinition::TYPE_NORMAL)
        return 1;
    if (type == SlotsDefinition::TYPE_BIG)
        return 2;
    return type == SlotsDefinition::TYPE_MEGA ? 4 : 0;
}
} // namespace

Vec2 TileGrid::Place(std::string_view type)
{
    const int count = CellsOf(type);
    // Single tiles try every cell, larger ones only the tops of columns. After a normal tile in
    // cell 0, a big one takes cells 2 and 3 at x 285, and the next normal one goes back to cell 1
    // at (0, -285).
    for (int first = 0; count > 0 && first + count <= COLUMNS * ROWS; first += std::min(count, ROWS))
    {
        const auto cells = std::span(m_taken).subspan(first, count);
        if (std::ranges::count(cells, true) > 0)
            continue;
        std::ranges::fill(cells, true);
        return Vec2(first / ROWS, -(first % ROWS)) * PITCH;
    }
    return {0, 0};
}

Vec2 TileGrid::ContentSize() const
{
    int column = 0;
    // Looking at the top cell is enough, as first fit never fills a lower cell before the one
    // above it, nor leaves an empty column between used ones. Three columns give 3 * 285 + 20 =
    // 875.
    while (column < COLUMNS && m_taken[column * ROWS])
        ++column;
    return {static_cast<float>(column) * PITCH + MARGIN, CONTENT_HEIGHT};
}
} // namespace glimmerpot
