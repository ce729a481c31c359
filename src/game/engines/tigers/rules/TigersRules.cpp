/*
 * Decides what a Tigers screen wins and which symbols its reels may take. Evaluate scores the
 * lines and the bonus through EvaluateBonusSpin and then adds the eye. For a free spin,
 * TurnWildTigers first makes the chosen game's tigers wild, and EvaluateBonusSpin alone scores the
 * result.
 */
#include "game/engines/tigers/rules/TigersRules.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

using Symbols = TigersSymbols;

constexpr LineRule LINE_RULE{.wild = Symbols::Wild,
                             .scatter = Symbols::Bonus,
                             .paysFromTwo = {Symbols::Tiger1, Symbols::Tiger2, Symbols::Tiger3}};
constexpr int CHANGE_CHANCE = 70;

/// Two cells pay only when the first one is the tiger itself.
bool IsPairLedByWild(const TigersWinLineVo& win)
{
    return win._items.Count() == 2 && win._wildCountFromStart > 0;
}

bool ShowsEye(const SymbolGrid& grid)
{
    return grid.Count(Symbols::Tiger1) > 0 && grid.Count(Symbols::Tiger2) > 0 && grid.Count(Symbols::Tiger3) > 0;
}

} // namespace

// The names follow the symbol ids, so Wild comes ninth and Tiger3 thirteenth. Tigers pay from two
// cells, the others from three; wild and bonus have no row of their own.
TigersRules::TigersRules()
    : MachineRules({
          .machine = MachineId::Tigers,
          .symbolNames = {"Symbol1", "Symbol2", "Symbol3", "Symbol4", "Symbol5", "Symbol6", "Symbol7", "Symbol8",
                          "Wild", "Bonus", "Tiger1", "Tiger2", "Tiger3"},
          .lines = LinesOfOneColor("FFFFFF", {"11111", "22222", "00000", "21012", "01210", "10001", "12221",
                                              "00122", "22100", "01112", "21110", "21112", "01110", "00112",
                                              "22110", "11122", "11100", "22210", "00012", "01010", "21212"}),
          .pays =
              {
                  {{1, 2, 3, 4, 5, 6}, {{3, 0.5F}, {4, 1}, {5, 2}}},
                  {{7, 8}, {{3, 1}, {4, 2}, {5, 3}}},
                  {{Symbols::Tiger1}, {{2, 1}, {3, 2}, {4, 3}, {5, 4}}},
                  {{Symbols::Tiger2}, {{2, 1}, {3, 2.5F}, {4, 4}, {5, 6}}},
                  {{Symbols::Tiger3}, {{2, 1}, {3, 3}, {4, 6}, {5, 8}}},
              },
          .strips = {.oncePerStrip = {Symbols::Bonus}, .highestReplacement = Symbols::Symbol8},
      })
{
}

const TigersRules& TigersRules::Get()
{
    static const TigersRules RULES;
    return RULES;
}

WinList TigersRules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins = EvaluateBonusSpin(grid);
    SpocitajTigerEye(wins, grid);
    return wins;
}

void TigersRules::SpocitajTigerEye(WinList& wins, const SymbolGrid& grid)
{
    // One of each tiger anywhere is enough; no line is needed. The record goes in after Price has
    // run.
    if (ShowsEye(grid))
        wins.insert(wins.begin(), {._lineNumber = LINE_NUMBER_TIGER_EYE, ._symbolType = Symbols::Tiger1});
}

WinList TigersRules::EvaluateBonusSpin(const SymbolGrid& grid) const
{
    WinList wins;
    LINE_RULE.SpocitajLines(wins, grid, Lines());
    // Dropped before pricing: Tiger1 then Wild stays and earns the table's 1, Wild then Tiger1
    // goes.
    std::erase_if(wins, IsPairLedByWild);
    SpocitajScatter(wins, grid, Symbols::Bonus, LINE_NUMBER_BONUS);
    Price(wins);
    return wins;
}

StripDraw TigersRules::DrawFor(int reel, int changeChance) const
{
    // One entry for each of the five reels, so reel has to be 0 to 4. Bonus symbols are left to
    // reels 0 to 2.
    constexpr std::array<SymbolSet, 5> BARRED{{{Symbols::Wild}, {}, {}, {Symbols::Bonus}, {Symbols::Bonus}}};
    return {changeChance, Symbols::Tiger3, BARRED[static_cast<std::size_t>(reel)]};
}

const TigersRules::BonusGame* TigersRules::FindBonusGame(int type)
{
    const auto game = std::ranges::find(BONUS_GAMES, type, &BonusGame::type);
    // The pointer leads into the static table, so it stays valid and nobody has to free it.
    return game == BONUS_GAMES.end() ? nullptr : &*game;
}

CellList TigersRules::WildTigerCells(const SymbolGrid& grid, const BonusGame& game)
{
    CellList cells;
    // Reel 0 is skipped, so a tiger there keeps its own symbol and can still lead a pair. In game
    // 1 a Tiger2 on the other reels stays as it is too.
    for (int reel = 1; reel < grid.Reels(); ++reel)
        for (int row = 0; row < grid.Rows(); ++row)
            if (game.wildTigers.Contains(grid[{reel, row}]))
                cells.Add({reel, row});
    return cells;
}

SymbolGrid TigersRules::TurnWildTigers(SymbolGrid grid, const BonusGame& game)
{
    // The parameter is a copy, so the caller's screen keeps its tigers.
    for (const CellPosition cell : WildTigerCells(grid, game))
        grid[cell] = Symbols::Wild;
    return grid;
}

float TigersRules::BonusSpinMultiplier(SymbolGrid grid, const BonusGame& game) const
{
    return TotalMultiplier(EvaluateBonusSpin(TurnWildTigers(std::move(grid), game)));
}

Strip TigersRules::MakeTurningStrip(StripFiller& filler, int reel) const
{
    return filler.Fill(STRIP_LENGTH, DrawFor(reel, CHANGE_CHANCE));
}

Strip TigersRules::MakeStopColumn(StripFiller& filler, int reel) const
{
    return filler.Fill(Info().rows, DrawFor(reel, CHANGE_CHANCE));
}

} // namespace glimmerpot
