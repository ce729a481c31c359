/*
 * Finds the wins of a grid in three steps: LINE_RULE lists the runs on the lines, runs that
 * another one already pays for are dropped, and the rest are priced and then doubled for their
 * jokers. Get hands out the one constant instance.
 */
#include "game/engines/zizavavad81/rules/Zizavavad81Rules.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

using Symbols = Zizavavad81Symbols;

constexpr LineRule LINE_RULE{.wild = Symbols::Joker};

/// Whether `other` pays the three cells of `run` already: it starts with them and is longer, or comes first.
bool Supersedes(const WinLineVo& other, const WinLineVo& run)
{
    constexpr int SHORT_RUN = 3;
    // Reads three cells of `other`, so no run may be shorter than that. Ways that differ only on
    // the fourth reel share their first three cells: if none of them goes on to four, the one with
    // the lowest line number stays.
    return run._items.Count() == SHORT_RUN && std::equal(run._items.begin(), run._items.end(), other._items.begin()) &&
           (other._items.Count() > SHORT_RUN || other._lineNumber < run._lineNumber);
}

} // namespace

Zizavavad81Rules::Zizavavad81Rules()
    : MachineRules({
          .machine = MachineId::Zizavavad81,
          .symbolNames = {"Ceresna", "Citron", "Pomaranc", "Slivka", "Hrozno", "Melon", "Sedma", "Joker"},
          .lines = AllWaysLines(4, "00AEEF"),
          .pays =
              {
                  {{Symbols::Ceresna, Symbols::Citron, Symbols::Pomaranc, Symbols::Slivka}, {{3, 1}, {4, 2}}},
                  {{Symbols::Hrozno, Symbols::Melon}, {{3, 2}, {4, 4}}},
                  {{Symbols::Sedma}, {{3, 5}, {4, 10}}},
                  {{Symbols::Joker}, {{4, 1}}},
              },
          .strips = {.oncePerStrip = {Symbols::Joker}, .highestReplacement = Symbols::Melon},
      })
{
}

const Zizavavad81Rules& Zizavavad81Rules::Get()
{
    static const Zizavavad81Rules RULES;
    return RULES;
}

WinList Zizavavad81Rules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins = SpocitajLines(grid);
    RecountMultipliers(wins);
    return wins;
}

WinList Zizavavad81Rules::SpocitajLines(const SymbolGrid& grid) const
{
    WinList runs;
    LINE_RULE.SpocitajLines(runs, grid, Lines());

    WinList wins;
    // A run also meets itself here, but is neither longer nor lower in number than itself, so it
    // is not dropped for that.
    for (const Zizavavad81WinLineVo& run : runs)
        if (std::ranges::none_of(runs, [&run](const WinLineVo& other) { return Supersedes(other, run); }))
            wins.push_back(run);
    return wins;
}

void Zizavavad81Rules::RecountMultipliers(WinList& wins) const
{
    // The table price has to be there before the factor is applied: four melons with two jokers
    // pay 4 * 4 = 16. Jokers alone keep their price of 1.
    Price(wins);
    for (Zizavavad81WinLineVo& win : wins)
    {
        win._jokerMultiplier = 1 << win._wildCount;
        if (win._symbolType != Symbols::Joker)
            win._betWinMultiplier *= static_cast<float>(win._jokerMultiplier);
    }
}

} // namespace glimmerpot
