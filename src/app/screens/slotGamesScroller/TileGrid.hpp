#pragma once

#include "platform/core/Geometry.hpp"
#include <array>
#include <string_view>

namespace glimmerpot
{
/// The lobby's columns of two cells, filled from the left with tiles of one, two or four cells.
class TileGrid
{
public:
    static constexpr float PITCH = 285;

    /// Takes the first cells that fit a tile of that `SlotsDefinition` type and gives its position.
    /// A tile that fits nowhere lies on the first cell without taking it.
    Vec2 Place(std::string_view type);

    /// Of the columns in use, with a margin.
    Vec2 ContentSize() const;

private:
    static constexpr int COLUMNS = 150;
    static constexpr int ROWS = 2;

    /// Column by column, so the cells of any tile follow one another.
    std::array<bool, COLUMNS * ROWS> m_taken{};
};
} // namespace glimmerpot
