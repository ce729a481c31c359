#pragma once

#include "game/common/LineDefinitionVo.hpp"
#include "game/common/SymbolSet.hpp"
#include "game/common/WinLineVo.hpp"

namespace glimmerpot
{

enum class LineDirection
{
    FromLeft,
    FromRight,
};

/// How a machine reads its pay lines.
///
/// A line's symbol is that of its first cell that is not wild (the wild's own on a line of wilds). Its run is the
/// cells from the first on that show this symbol or a wild. A run of three or more wins.
struct LineRule
{
    static constexpr int NONE = -1;

    int wild = NONE;
    /// The symbol that never wins on a line, even when wilds lead up to it.
    int scatter = NONE;
    /// The symbols that win with a run of two.
    SymbolSet paysFromTwo = {};

    /// Appends a win, not yet priced, for each line that has one, in line order.
    void SpocitajLines(WinList& wins, const SymbolGrid& grid, const LineList& lines,
                       LineDirection direction = LineDirection::FromLeft) const;
};

} // namespace glimmerpot
