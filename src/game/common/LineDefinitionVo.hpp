#pragma once

#include "game/common/SymbolGrid.hpp"
#include "platform/core/Color.hpp"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace glimmerpot
{

/// A pay line.
struct LineDefinitionVo
{
    /// `rows` has one digit for each reel, from the left: "21012" is a V. `rgb` is six hexadecimal digits.
    LineDefinitionVo(std::string_view rows, std::string_view rgb);

    /// The line's cell on a reel.
    CellPosition CellOn(int reel) const { return {reel, Path[static_cast<std::size_t>(reel)]}; }

    /// The colour in which the line is drawn.
    glimmerpot::Color Color;
    /// The row on each reel, from the left; 0 is the bottom row.
    std::vector<int> Path;
};

/// Pay lines in line-number order.
using LineList = std::vector<LineDefinitionVo>;

/// Lines that share one colour.
LineList LinesOfOneColor(std::string_view rgb, std::initializer_list<std::string_view> paths);

/// Every way of taking one of three rows from each reel, top rows first; the last reel changes fastest.
LineList AllWaysLines(int reels, std::string_view rgb);

/// The three rows and the two diagonals of the five-reel fruit machines.
LineList FiveFruitLines();

/// The twenty lines of the machines with four rows.
LineList FourRowLines();

} // namespace glimmerpot
