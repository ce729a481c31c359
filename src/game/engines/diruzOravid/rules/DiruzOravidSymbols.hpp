#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// DiruzOravid's symbol ids: 1 to 4 are low, 5 and 6 middle, 7 is the top symbol.
struct DiruzOravidSymbols
{
    static constexpr int Symbol1 = 1;
    static constexpr int Symbol2 = 2;
    static constexpr int Symbol3 = 3;
    static constexpr int Symbol4 = 4;
    static constexpr int Symbol5 = 5;
    static constexpr int Symbol6 = 6;
    static constexpr int Symbol7 = 7;
    static constexpr int Scatter = 8; ///< Pays anywhere, never on a line
    static constexpr int Joker = 9;   ///< Stands for 1 to 7, and starts the walk on the centre cell

    /// Any symbol but the joker, at even odds.
    static int GetRandomTypeNonJoker(RandomSource& random) { return random.Range(Symbol1, Scatter + 1); }
    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Symbol1, Joker + 1); }
    /// A low symbol, at even odds.
    static int GetRandomLowType(RandomSource& random) { return random.Range(Symbol1, Symbol4 + 1); }
};

} // namespace glimmerpot
