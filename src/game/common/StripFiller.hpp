#pragma once

#include "game/common/SymbolSet.hpp"

#include <span>
#include <vector>

namespace glimmerpot
{

class RandomSource;

/// Symbols in the order in which a reel hands them out: a turning strip, or a stop column from the bottom row up.
using Strip = std::vector<int>;

/// What holds for every strip of one machine.
struct StripRule
{
    /// The previous symbol of a new filler.
    int firstSymbol = 1;
    /// Symbols of which a strip takes one at most.
    SymbolSet oncePerStrip = {};
    /// A symbol that may not stand is replaced by one from 1 to this.
    int highestReplacement = 1;
    /// The previous symbol is repeated also where new draws never give it, as a joker from the middle reel on the
    /// next reel's first place.
    bool repeatsAnyPrevious = false;
    /// A second copy is drawn again once for every copy the strip holds already, the last draw standing, instead of
    /// once. The same in the end, but it takes as many numbers from the random source.
    bool redrawsPerCopy = false;
};

/// What holds for one draw.
struct StripDraw
{
    /// The chance in per cent of drawing anew instead of repeating the previous symbol.
    int changeChance = 0;
    /// New symbols come from 1 to this. A previous symbol above it is not repeated, unless the rule says otherwise.
    int highestSymbol = 1;
    /// Symbols within that range that may not stand on this reel.
    SymbolSet barred = {};
};

/// Hands out the symbols of strips, in runs. The previous symbol carries over from strip to strip, so a
/// machine keeps one filler for its whole life.
class StripFiller
{
public:
    StripFiller(const StripRule& rule, RandomSource& random);

    /// The next symbol for a strip that holds `valecSymbols` so far.
    int GetRandomSelectedType(std::span<const int> valecSymbols, const StripDraw& draw);

    /// A new strip of `length` draws.
    Strip Fill(int length, const StripDraw& draw);

    /// A new strip with `marker` on every `spacing`-th place, from the first on, and draws between them.
    Strip FillMarked(int length, const StripDraw& draw, int marker, int spacing);

    void SetPrevious(int symbol) { _prewRandomType = symbol; }

    /// A uniform integer; both bounds are included.
    int Uniform(int lowest, int highest);

    /// True in `percent` of a hundred calls.
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

private:
    StripRule m_rule;
    RandomSource& m_random;
    int _prewRandomType;
};

} // namespace glimmerpot
