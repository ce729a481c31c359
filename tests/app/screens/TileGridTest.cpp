/*
 * Feeds tile types to one grid in order and compares where they land, among them a NORMAL that
 * fills the gap below the first tile.
 */
#include "app/screens/slotGamesScroller/TileGrid.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
TEST(TileGrid, EachTileTakesTheFirstCellsThatFit)
{
    const std::pair<const char*, Vec2> tiles[] = {{"NORMAL", {0, 0}}, {"BIG", {285, 0}},    {"NORMAL", {0, -285}},
                                                  {"ODD", {0, 0}},    {"NORMAL", {570, 0}}, {"MEGA", {855, 0}}};
    TileGrid grid;
    for (const auto& [type, position] : tiles)
        EXPECT_EQ(grid.Place(type), position) << type;
    // The width is 1445.
    EXPECT_EQ(grid.ContentSize(), Vec2(5 * 285 + 20, 290));
}
} // namespace glimmerpot
