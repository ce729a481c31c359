/*
 * Finds and prices the wins of a RariDodod screen and builds strips of stacked symbols. Both strip
 * methods make a draw whose result is dropped: it moves the filler on to a new previous symbol,
 * which the draws after it mostly repeat. The scatter win has no row in the pay table and serves
 * RariDododEngine as the signal to open the basket game.
 */
#include "game/engines/rariDodod/rules/RariDododRules.hpp"

namespace glimmerpot
{
namespace
{

using Symbols = RariDododSymbols;

constexpr LineRule LINE_RULE{.wild = Symbols::Wild, .scatter = Symbols::Scatter};
// Five of symbol 8 pay 2, no more than three wilds. Symbols 9 and 10 are left out because they
// hold their own: four wilds and a 9 pay 4 against 3 for the wilds.
constexpr SymbolSet OUTPAID_BY_WILDS{1, 2, 3, 4, 5, 6, 7, 8};

/// The strips show stacks: the symbol is drawn afresh at this distance, and changes rarely in between.
constexpr int RUN_LENGTH = 5;
constexpr int CHANGE_CHANCE_IN_RUN = 30;

} // namespace

RariDododRules::RariDododRules()
    : MachineRules({
          .machine = MachineId::RariDodod,
          .symbolNames = {"Symbol1", "Symbol2", "Symbol3", "Symbol4", "Symbol5", "Symbol6", "Symbol7", "Symbol8",
                          "Symbol9", "Symbol10", "Wild", "Scatter"},
          .lines = FourRowLines(),
          .pays =
              {
                  {{1, 2, 3, 4}, {{3, 0.1F}, {4, 0.2F}, {5, 0.5F}}},
                  {{5, 6}, {{3, 0.2F}, {4, 0.5F}, {5, 1}}},
                  {{7, 8}, {{3, 0.4F}, {4, 1}, {5, 2}}},
                  {{9, 10}, {{3, 1}, {4, 2}, {5, 4}}},
                  {{Symbols::Wild}, {{3, 2}, {4, 3}, {5, 5}}},
              },
          .strips = {.oncePerStrip = {Symbols::Scatter}, .highestReplacement = Symbols::Symbol8},
      })
{
}

const RariDododRules& RariDododRules::Get()
{
    static const RariDododRules RULES;
    return RULES;
}

WinList RariDododRules::Evaluate(const SymbolGrid& grid) const
{
    WinList wins;
    LINE_RULE.SpocitajLines(wins, grid, Lines());
    // Comes before Price, so that a win turned into wilds is priced as wilds.
    for (RariDododWinLineVo& win : wins)
        FixWildsFromStart(win, 3, OUTPAID_BY_WILDS, Symbols::Wild);
    SpocitajScatter(wins, grid, Symbols::Scatter, LINE_NUMBER_SCATTER, ScanOrder::TopRowFirst);
    Price(wins);
    return wins;
}

StripDraw RariDododRules::DrawFor(int reel, int changeChance) const
{
    // The second value is the highest symbol that may be drawn, so the scatter has to keep the top
    // id, just above the wild.
    return {changeChance, IsInnerReel(reel) ? Symbols::Scatter : Symbols::Wild};
}

Strip RariDododRules::MakeTurningStrip(StripFiller& filler, int reel) const
{
    const bool isLastReel = reel == Info().reels - 1;
    Strip strip;
    for (int step = 0; step < STRIP_LENGTH; ++step)
    {
        const bool startsRun = step % RUN_LENGTH == 0;
        if (startsRun)
            filler.GetRandomSelectedType(strip, DrawFor(reel, USUAL_CHANGE_CHANCE));

        // The run has its new symbol by now, even if a scatter takes this step. On the last reel a
        // run's first step adds nothing, so five steps give four symbols.
        if (IsInnerReel(reel) && step % MARKER_SPACING == 0)
            strip.push_back(Symbols::Scatter);
        else if (!(isLastReel && startsRun))
            strip.push_back(filler.GetRandomSelectedType(strip, DrawFor(reel, CHANGE_CHANCE_IN_RUN)));
    }
    return strip;
}

Strip RariDododRules::MakeStopColumn(StripFiller& filler, int reel) const
{
    filler.GetRandomSelectedType({}, DrawFor(reel, USUAL_CHANGE_CHANCE));
    return filler.Fill(Info().rows, DrawFor(reel, CHANGE_CHANCE_IN_RUN));
}

} // namespace glimmerpot
