#pragma once

#include "game/components/WinShow.hpp"

namespace glimmerpot
{
/// How DiruzOravid and DudodAzev2 show a win: by the rank of its symbol, and later when jokers have to turn first.
struct JokerLineShow
{
    static constexpr int JOKER = 9;
    static constexpr int FULL_SCREEN_LINE = -1;

    struct Rank
    {
        Sound sound;
        int pulses;
        float pulseSeconds;
        /// What it adds to the showing.
        float extraSeconds;
    };

    SymbolSet middleSymbols;
    int topSymbol;

    const Rank& RankOf(int symbol) const;
    float ShowTime(const WinLineVo& win) const;
    /// How long the bar takes to count the win in.
    static float CountTime(const WinLineVo& win);
};
} // namespace glimmerpot
