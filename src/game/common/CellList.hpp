#pragma once

#include "game/common/SymbolGrid.hpp"

#include <array>
#include <cassert>

namespace glimmerpot
{

/// Up to one screen of cells in a chosen order, held without a heap allocation.
class CellList
{
public:
    void Add(CellPosition cell)
    {
        assert(size() < m_cells.size());
        m_cells[m_size++] = cell;
    }

    void RemoveLast()
    {
        assert(!empty());
        --m_size;
    }

    int Count() const { return static_cast<int>(m_size); }
    CellPosition operator[](int index) const { return m_cells[static_cast<std::size_t>(index)]; }

    const CellPosition* begin() const { return m_cells.data(); }
    const CellPosition* end() const { return m_cells.data() + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    std::array<CellPosition, SymbolGrid::MAX_CELLS> m_cells{};
    std::size_t m_size = 0;
};

} // namespace glimmerpot
