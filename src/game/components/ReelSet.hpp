#pragma once

#include "game/common/CellList.hpp"
#include "game/common/MachineRules.hpp"
#include "game/components/SymbolCell.hpp"
#include "game/components/ValecScript.hpp"

#include <vector>

namespace glimmerpot
{
/// A machine's reels from left to right, seen as one screen. Positions mean something only while the reels stand.
class ReelSet
{
public:
    ReelSet() = default;
    /// Takes the reels "Valec1", "Valec2", ... below `machine`.
    ReelSet(const Node& machine, const MachineInfo& info);

    ValecScript& operator[](int reel) const { return *m_reels[reel]; }
    int Count() const { return static_cast<int>(m_reels.size()); }
    auto begin() const { return m_reels.begin(); }
    auto end() const { return m_reels.end(); }

    /// The moving cell in a visible place. `Cell` is the machine's own cell class.
    template <class Cell = SymbolCell>
    Cell& At(CellPosition position) const
    {
        return static_cast<Cell&>(*m_reels[position.reel]->_valecItems[position.row + 1]);
    }
    /// Every moving cell, the hidden ones too.
    std::vector<SymbolCell*> AllCells() const;
    SymbolGrid Screen() const;
    /// The screen that the reels, turning at this speed, will stop on.
    SymbolGrid LaidScreen(float speed) const;

    void Fill(ReelFill fill) const;
    /// Makes the reels stop on these symbols, given in the stored order. Too few change nothing and give false.
    bool Lay(std::span<const int> symbols) const;

    /// Dims every cell, or brings them all back.
    void SetAllDisabled(bool isDisabled) const;
    /// Dims every cell but those of the wins. Without a win nothing is dimmed.
    void HighlightWinItems(const WinList& wins) const;

private:
    std::vector<ValecScript*> m_reels;
    int m_rows = 0;
};
} // namespace glimmerpot
