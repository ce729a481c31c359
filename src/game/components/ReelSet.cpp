/*
 * Joins a machine's reels into one grid of cells. It reads the symbols in view or still to come,
 * hands strips and stop columns to the reels, and dims or restores cells. The reels belong to the
 * scene and are looked up once, in the constructor, so a set must not be used after their nodes
 * are gone.
 */
#include "game/components/ReelSet.hpp"

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
ReelSet::ReelSet(const Node& machine, const MachineInfo& info) : m_rows(info.rows)
{
    for (int number = 1; number <= info.reels; ++number)
        m_reels.push_back(&machine.Require<ValecScript>("Valec" + std::to_string(number)));
}

// The cast is unchecked, so each item held by a reel has to be a SymbolCell.
std::vector<SymbolCell*> ReelSet::AllCells() const
{
    std::vector<SymbolCell*> cells;
    for (const ValecScript* reel : m_reels)
        for (IValecItemScript* item : reel->_valecItems)
            cells.push_back(static_cast<SymbolCell*>(item));
    return cells;
}

SymbolGrid ReelSet::Screen() const
{
    SymbolGrid screen(Count(), m_rows);
    for (int reel = 0; reel < Count(); ++reel)
        for (int row = 0; row < m_rows; ++row)
            screen[{reel, row}] = At({reel, row})._type;
    return screen;
}

SymbolGrid ReelSet::LaidScreen(float speed) const
{
    SymbolGrid screen(Count(), m_rows);
    for (int reel = 0; reel < Count(); ++reel)
        for (int row = 0; row < m_rows; ++row)
            screen[{reel, row}] = m_reels[reel]->LaidType(row, speed);
    return screen;
}

void ReelSet::Fill(ReelFill fill) const
{
    for (int reel = 0; reel < Count(); ++reel)
    {
        m_reels[reel]->_rotateItemsTypes = std::move(fill.strips[reel]);
        m_reels[reel]->SetLastItems(fill.stopColumns[reel]);
    }
}

bool ReelSet::Lay(std::span<const int> symbols) const
{
    // Symbols are stored reel by reel: with three rows, reel 2 takes entries 6 to 8, and a surplus
    // at the end is ignored. Checking the length before the loop keeps a short list from changing
    // only some of the reels.
    if (std::ssize(symbols) < Count() * m_rows)
        return false;
    for (int reel = 0; reel < Count(); ++reel)
        m_reels[reel]->SetLastItems(symbols.subspan(reel * m_rows, m_rows));
    return true;
}

void ReelSet::SetAllDisabled(bool isDisabled) const
{
    for (SymbolCell* cell : AllCells())
        cell->SetIsDisabled(isDisabled);
}

void ReelSet::HighlightWinItems(const WinList& wins) const
{
    // All cells are dimmed before the winners are brought back, so a cell shared by several wins
    // ends up bright.
    SetAllDisabled(!wins.empty());
    for (const WinLineVo& win : wins)
        for (const CellPosition position : win._items)
            At(position).SetIsDisabled(false);
}
} // namespace glimmerpot
