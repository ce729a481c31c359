#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// Lucky's symbol ids: 1 to 4 are low, 5 to 7 middle, 8 is high.
struct LuckySymbols
{
    static constexpr int Symbol1 = 1;
    static constexpr int Symbol2 = 2;
    static constexpr int Symbol3 = 3;
    static constexpr int Symbol4 = 4;
    static constexpr int Symbol5 = 5;
    static constexpr int Symbol6 = 6;
    static constexpr int Symbol7 = 7;
    static constexpr int Symbol8 = 8;
    static constexpr int Wild = 9;     ///< Stands for 1 to 8, and pays on its own
    static constexpr int Scatter = 10; ///< Three to five start the free spins

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Symbol1, Scatter + 1); }
    /// A symbol that pays only on a line, at even odds.
    static int GetRandomLowType(RandomSource& random) { return random.Range(Symbol1, Symbol8 + 1); }
    /// Any symbol but the scatter, at even odds.
    static int GetRandomTypeNonScatter(RandomSource& random) { return random.Range(Symbol1, Wild + 1); }
};

} // namespace glimmerpot
