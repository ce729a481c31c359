/*
 * Prices a screen of Lucky and makes the strips its reels show. Evaluate collects the line wins,
 * then the scatter win, and FixAndRecountMultipliers settles what they are worth. The strips rely
 * on the filler's memory of its previous symbol, so a wild set there must come before the fill.
 */
#include "game/engines/lucky/rules/LuckyRules.hpp"

namespace glimmerpot
{
namespace
{

using Symbols = LuckySymbols;

constexpr LineRule LINE_RULE{.wild = Symbols::Wild, .scatter = Symbols::Scatter, .paysFromTwo = {Symbols::Symbol8}};
constexpr SymbolSet OUTPAID_BY_WILDS{1, 2, 3, 4, 5, 6, 7};

/// Chances in per cent: that a strip opens with wilds, and of a change of symbol on the two kinds of strip.
constexpr int WILD_START_CHANCE = 90;
constexpr int SHORT_RUNS = 60;
constexpr int LONG_RUNS = 10;

} // namespace

// The names stand in the order of the ids, from 1. The scatter pays for 3 to 5 serve the running
// prize, as ScatterPrize gives 0 for those counts.
LuckyRules::LuckyRules()
    : MachineRules({
          .machine = MachineId::Lucky,
          .symbolNames = {"Symbol1", "Symbol2", "Symbol3", "Symbol4", "Symbol5", "Symbol6", "Symbol7", "Symbol8",
                          "Wild", "Scatter"},
          .lines = FourRowLines(),
          .pays =
              {
                  {{1, 2, 3, 4}, {{3, 0.1F}, {4, 0.2F}, {5, 0.4F}}},
                  {{5, 6, 7}, {{3, 0.2F}, {4, 0.4F}, {5, 0.8F}}},
                  {{8}, {{2, 0.1F}, {3, 0.3F}, {4, 0.6F}, {5, 1.5F}}},
                  {{Symbols::Wild}, {{2, 0.2F}, {3, 0.5F}, {4, 1}, {5, 2}}},
                  {{Symbols::Scatter},
                   {{3, 2},
                    {4, 3},
                    {5, 4},
                    {6, 5},
                    {7, 6},
                    {8, 7},
                    {9, 8},
                    {10, 9},
                    {11, 10},
                    {12, 12},
                    {13, 14},
                    {14, 16},
                    {15, 18},
                    {16, 20},
                    {17, 25},
                    {18, 30},
                    {19, 40},
                    {20, 50}}},
              },
          .strips = {.firstSymbol = Symbols::Wild,
                     .oncePerStrip = {Symbols::Scatter},
                     .highestReplacement = Symbols::Symbol8},
      })
{
}

const LuckyRules& LuckyRules::Get()
{
    static const LuckyRules RULES;
    return RULES;
}

WinList LuckyRules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins;
    LINE_RULE.SpocitajLines(wins, grid, Lines());
    SpocitajScatter(wins, grid, Symbols::Scatter, LINE_NUMBER_SCATTER, ScanOrder::TopRowFirst);
    FixAndRecountMultipliers(wins);
    return wins;
}

// ScatterPrize asks this too, so a change here also moves payouts: six scatters give no spins and
// are therefore worth their 5 bets.
int LuckyRules::FreeSpinsFor(int scatters)
{
    switch (scatters)
    {
    case 3: return 10;
    case 4: return 15;
    case 5: return 20;
    default: return 0;
    }
}

void LuckyRules::AddPinnedScatterWin(WinList& wins, const SymbolGrid& pinned, float bets)
{
    const std::size_t before = wins.size();
    SpocitajScatter(wins, pinned, Symbols::Scatter, LINE_NUMBER_SCATTER);
    // With too few scatters nothing is appended, and back() would then be a line win, or invalid
    // on an empty list.
    if (wins.size() > before)
        wins.back()._betWinMultiplier = bets;
}

void LuckyRules::NaplnaPrewWild(StripFiller& filler)
{
    if (filler.Chance(WILD_START_CHANCE))
        filler.SetPrevious(Symbols::Wild);
}

Strip LuckyRules::MakeTurningStrip(StripFiller& filler, int reel) const
{
    NaplnaPrewWild(filler);
    // The chance is tossed once for the whole strip, so about half the strips change symbol often
    // and half rarely.
    return filler.Fill(STRIP_LENGTH, DrawFor(reel, filler.Chance(50) ? SHORT_RUNS : LONG_RUNS));
}

Strip LuckyRules::MakeStopColumn(StripFiller& filler, int reel) const
{
    return filler.Fill(Info().rows, DrawFor(reel, LONG_RUNS));
}

void LuckyRules::FixAndRecountMultipliers(WinList& wins) const
{
    for (LuckyWinLineVo& win : wins)
        FixWildsFromStart(win, 2, OUTPAID_BY_WILDS, Symbols::Wild);
    Price(wins);
    // Set after Price, to have the last word: four scatters, 3 bets in the table, end at 0, and
    // seven at 6.
    for (LuckyWinLineVo& win : wins)
        if (win._lineNumber == LINE_NUMBER_SCATTER)
            win._betWinMultiplier = ScatterPrize(win._items.Count());
}

} // namespace glimmerpot
