#pragma once

#include <initializer_list>
#include <vector>

namespace glimmerpot
{

/// What a number of cells pays, in bets.
struct Pay
{
    int cells = 0;
    float multiplier = 0;
};

/// Symbols that pay alike, with their pays by rising number of cells.
struct PayRow
{
    std::vector<int> symbols;
    std::vector<Pay> pays;
};

/// A machine's prices before any factor for wilds: the evaluation and the paytable popup read the same rows.
class PayTable
{
public:
    PayTable(std::initializer_list<PayRow> rows) : m_rows(rows) {}

    const std::vector<PayRow>& Rows() const { return m_rows; }

    /// The pays of one symbol; empty for a symbol that pays nothing.
    const std::vector<Pay>& PaysOf(int symbol) const;

    /// The win in bets, or 0 where the table has no entry.
    float Multiplier(int symbol, int cells) const;

private:
    std::vector<PayRow> m_rows;
};

} // namespace glimmerpot
