#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace glimmerpot
{

/// A visible cell. Reel 0 is the leftmost one, row 0 the bottom one.
struct CellPosition
{
    int reel = 0;
    int row = 0;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

/// The symbol ids that a machine shows when its reels stand still.
///
/// The stored order is reel by reel from the left, the bottom row first within a reel.
class SymbolGrid
{
public:
    static constexpr int MAX_REELS = 5;
    static constexpr int MAX_ROWS = 4;
    static constexpr int MAX_CELLS = MAX_REELS * MAX_ROWS;

    SymbolGrid() = default;

    /// Takes the symbols in the stored order. Surplus ones are ignored, cells without one are empty (0).
    SymbolGrid(int reels, int rows, std::span<const int> symbols = {});

    int Reels() const { return m_reels; }
    int Rows() const { return m_rows; }

    int& operator[](CellPosition cell) { return m_symbols[IndexOf(cell)]; }
    int operator[](CellPosition cell) const { return m_symbols[IndexOf(cell)]; }

    /// Every cell in the stored order.
    std::span<const int> Symbols() const;

    /// The cells of one reel, bottom row first.
    std::span<const int> Column(int reel) const;

    std::vector<int> ToList() const;
    int Count(int symbol) const;
    bool ReelShows(int reel, int symbol) const;
    bool ReelIsFullOf(int reel, int symbol) const;

    friend bool operator==(const SymbolGrid&, const SymbolGrid&) = default;

private:
    std::size_t IndexOf(CellPosition cell) const { return static_cast<std::size_t>(cell.reel * m_rows + cell.row); }

    int m_reels = 0;
    int m_rows = 0;
    std::array<int, MAX_CELLS> m_symbols{};
};

} // namespace glimmerpot
