/*
 * Searches and sums a screen's wins in list order.
 */
#include "game/common/WinLineVo.hpp"

#include <algorithm>

namespace glimmerpot
{

const WinLineVo* FindWin(const WinList& wins, int lineNumber)
{
    const auto found = std::ranges::find(wins, lineNumber, &WinLineVo::_lineNumber);
    // Points into the caller's list, so it dangles once that list is changed or destroyed.
    return found == wins.end() ? nullptr : &*found;
}

float TotalMultiplier(const WinList& wins)
{
    float total = 0;
    for (const WinLineVo& win : wins)
        total += win._betWinMultiplier;
    return total;
}

} // namespace glimmerpot
