/*
 * Plans a bonus game as a list of ten outcomes and hands them out in random order, swapping in
 * losses once the target size has been won. Between spins it decides whether a screen earns a
 * respin and builds the screen for it. The respin is steered by the gap between the amount won and
 * the share due by now, which depends on the winning outcomes still in the list. The list must
 * therefore be filled before spins are taken, and each taken spin changes the next share.
 */
#include "game/engines/hunters/HuntersBonusGame.hpp"

#include "External_Assets/Utils/Randomizer.hpp"
#include "game/common/WinPrototypes.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"

#include <utility>

namespace glimmerpot
{
namespace
{
constexpr int SPINS_PER_OPENING = 10;
/// This near to its share, a respin avoids the winning symbol.
constexpr float NEAR_GAP = 3;
/// Further from its share than this, a respin is helped with wilds instead of the winning symbol.
constexpr float WIDE_GAP = 7;

Prototype DrawLoss(WinPrototypes& store)
{
    return store.GetRandomLoosePrototype(InfoOf(MachineId::Hunters).levelId, false);
}

/// The symbol of each cell that is part of a win, and 0 in the others.
SymbolGrid WinningCells(const WinList& wins, bool withScatters)
{
    // A cell shared by several wins keeps the symbol of the last one. Callers rely on 0 meaning
    // free.
    SymbolGrid cells = HuntersRules::Get().MakeGrid();
    for (const WinLineVo& win : wins)
        if (withScatters || win.IsOnPayLine())
            for (const CellPosition cell : win._items)
                cells[cell] = win._symbolType;
    return cells;
}

/// Puts `symbol` into a free cell of the first reel, and into one of the next reel that has any.
void PlaceHelp(SymbolGrid& screen, int symbol, const SymbolGrid& taken)
{
    // The first reel tries its middle row first, since the rows are shuffled from the second reel
    // on. At most two symbols are placed: one on the first reel if it has room, and one on the
    // next reel with a free cell.
    std::array rows{1, 0, 2};
    for (int reel = 0; reel < screen.Reels(); ++reel)
    {
        if (reel > 0)
            Randomizer::ShuffleList(rows);
        const auto freeRow = std::ranges::find_if(rows, [&](int row) { return taken[{reel, row}] == 0; });
        if (freeRow == rows.end())
            continue;
        screen[{reel, *freeRow}] = symbol;
        if (reel > 0)
            return;
    }
}
} // namespace

void HuntersBonusGame::VyGenerujBonusGamesList(WinPrototypes& store)
{
    // A size of 50 falls in the band up to 60, giving two winning spins and eight losses.
    const HuntersRules::BonusBand& band = HuntersRules::BonusBandFor(m_size);
    const PrototypeList candidates = Select(store.Lists(MachineId::Hunters).wins, filters::PaysWithin(band.wins));
    for (int spin = 0; spin < SPINS_PER_OPENING; ++spin)
    {
        // The wins sit at the front of the list, which does not show in play because TakeSpin
        // picks at random.
        const bool wins = spin < band.winningOutcomes && !candidates.empty();
        _bonusGamesPrototypesList.push_back(wins ? PickFrom(candidates, Random::Source()) : DrawLoss(store));
    }
}

Prototype HuntersBonusGame::TakeSpin(WinPrototypes& store, float won)
{
    if (SpinsLeft() == 0)
        return DrawLoss(store);

    const auto entry = _bonusGamesPrototypesList.begin() + Random::Range(0, SpinsLeft());
    const Prototype drawn = *entry;
    _bonusGamesPrototypesList.erase(entry);
    // The drawn entry is already gone from the list here, so a spin replaced by a loss is still
    // spent.
    return won < m_size ? drawn : DrawLoss(store);
}

bool HuntersBonusGame::EarnsRespin(const WinList& wins)
{
    int cells = 0;
    for (const WinLineVo& win : wins)
        cells += win.IsOnPayLine() ? win._items.Count() : 0;

    // A screen without line wins counts 0 cells and can't exceed the stored count, so it ends the
    // run. Scatter cells count as taken when looking for a free cell, though not towards the
    // growth.
    const bool earns = cells > _pocetVyhernychItemov && WinningCells(wins, true).Count(0) > 0;
    _pocetVyhernychItemov = earns ? cells : 0;
    return earns;
}

Prototype HuntersBonusGame::DrawRespin(WinPrototypes& store, const WinList& wins, float won) const
{
    const HuntersRules& rules = HuntersRules::Get();
    // With size 30 and one winning spin to come, the share is 15. Having won 5 leaves a gap of 10,
    // so wilds are placed; at 10 won the gap is 5 and the winning symbol is placed; at 15 or more
    // no help is given.
    const float gap = Share() - won;
    const int winningSymbol = wins.empty() ? HuntersSymbols::Wild : wins.front()._symbolType;
    const int unwanted = gap <= NEAR_GAP ? winningSymbol : HuntersSymbols::Wild;

    const Prototype base = store.GetRandomWhere(MachineId::Hunters, ListKind::Lose, [&](const WinPrototypeVo& loss) {
        return HuntersRules::IsRespinBase(rules.MakeGrid(loss.SymbolTypes), unwanted);
    });
    // No losing screen met the conditions, so the caller gets null instead of an outcome.
    if (!base)
        return nullptr;

    SymbolGrid screen = rules.MakeGrid(base->SymbolTypes);
    if (gap > 0)
        PlaceHelp(screen, gap <= WIDE_GAP ? winningSymbol : HuntersSymbols::Wild, WinningCells(wins, false));
    const auto outcome = MakePrototype(MachineId::Hunters);
    outcome->SymbolTypes = screen.ToList();
    return outcome;
}

float HuntersBonusGame::Share() const
{
    const auto winsToCome =
        std::ranges::count_if(_bonusGamesPrototypesList, [](const Prototype& spin) { return spin && spin->IsWin; });
    // The added 1 stands for the spin in progress, whose entry has left the list, and keeps the
    // divisor above zero.
    return m_size / static_cast<float>(winsToCome + 1);
}
} // namespace glimmerpot
