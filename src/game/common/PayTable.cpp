/*
 * Finds the row that lists a symbol, then the pay whose cell count matches exactly, so a count
 * without an entry of its own yields 0.
 */
#include "game/common/PayTable.hpp"

#include <algorithm>

namespace glimmerpot
{

const std::vector<Pay>& PayTable::PaysOf(int symbol) const
{
    // Static because the returned reference must outlive the call.
    static const std::vector<Pay> NOTHING;
    const auto row = std::ranges::find_if(
        m_rows, [symbol](const PayRow& candidate) { return std::ranges::count(candidate.symbols, symbol) > 0; });
    return row == m_rows.end() ? NOTHING : row->pays;
}

float PayTable::Multiplier(int symbol, int cells) const
{
    const std::vector<Pay>& pays = PaysOf(symbol);
    const auto pay = std::ranges::find(pays, cells, &Pay::cells);
    return pay == pays.end() ? 0 : pay->multiplier;
}

} // namespace glimmerpot
