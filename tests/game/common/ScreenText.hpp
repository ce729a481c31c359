#pragma once

#include "game/common/SymbolGrid.hpp"

#include <algorithm>
#include <string_view>

namespace glimmerpot
{
/// A screen written as it is seen: rows from the top, parted by '/', one hexadecimal digit for each symbol.
inline SymbolGrid ScreenFromText(std::string_view text)
{
    const int rows = static_cast<int>(std::ranges::count(text, '/')) + 1;
    const int reels = static_cast<int>(text.size() + 1) / rows - 1;
    SymbolGrid grid(reels, rows);
    for (int place = 0; const char digit : text)
    {
        if (digit != '/')
            grid[{place % (reels + 1), rows - 1 - place / (reels + 1)}] = digit <= '9' ? digit - '0' : digit - 'A' + 10;
        ++place;
    }
    return grid;
}
} // namespace glimmerpot
