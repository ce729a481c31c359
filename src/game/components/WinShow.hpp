#pragma once

#include "app/model/SoundModel.hpp"
#include "game/common/SymbolSet.hpp"
#include "game/common/WinLineVo.hpp"

#include <span>

namespace glimmerpot
{
/// How long a win is shown, and to what tune. The two belong together: the showing lasts as long as its tune.
struct WinShow
{
    float seconds = 0;
    Sound sound = nullptr;
};

struct WinShowRow
{
    static constexpr int ANY_COUNT = 0;

    SymbolSet symbols;
    int cells;
    WinShow show;
};

/// The first row for the symbol and number of cells of a win.
inline WinShow FindWinShow(std::span<const WinShowRow> rows, const WinLineVo& win, WinShow otherwise = {})
{
    for (const WinShowRow& row : rows)
        if (row.symbols.Contains(win._symbolType) &&
            (row.cells == WinShowRow::ANY_COUNT || row.cells == win._items.Count()))
            return row.show;
    return otherwise;
}
} // namespace glimmerpot
