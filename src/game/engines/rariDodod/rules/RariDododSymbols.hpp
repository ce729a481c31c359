#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// RariDodod's symbol ids, by rising value.
struct RariDododSymbols
{
    static constexpr int Symbol1 = 1;
    static constexpr int Symbol2 = 2;
    static constexpr int Symbol3 = 3;
    static constexpr int Symbol4 = 4;
    static constexpr int Symbol5 = 5;
    static constexpr int Symbol6 = 6;
    static constexpr int Symbol7 = 7;
    static constexpr int Symbol8 = 8;
    static constexpr int Symbol9 = 9;
    static constexpr int Symbol10 = 10;
    static constexpr int Wild = 11;    ///< Stands for 1 to 10, and pays on its own
    static constexpr int Scatter = 12; ///< Pays nothing, but three open the basket game

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Symbol1, Scatter + 1); }
    /// Any symbol but the scatter, at even odds.
    static int GetRandomTypeNonScatter(RandomSource& random) { return random.Range(Symbol1, Wild + 1); }
    /// One of the eight lower symbols, at even odds.
    static int GetRandomLowType(RandomSource& random) { return random.Range(Symbol1, Symbol8 + 1); }
};

} // namespace glimmerpot
