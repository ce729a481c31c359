#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// Tigers' symbol ids: 1 to 6 are low, 7 and 8 high.
struct TigersSymbols
{
    static constexpr int Symbol1 = 1;
    static constexpr int Symbol2 = 2;
    static constexpr int Symbol3 = 3;
    static constexpr int Symbol4 = 4;
    static constexpr int Symbol5 = 5;
    static constexpr int Symbol6 = 6;
    static constexpr int Symbol7 = 7;
    static constexpr int Symbol8 = 8;
    static constexpr int Wild = 9;   ///< Stands for every symbol but the bonus
    static constexpr int Bonus = 10; ///< Pays nothing, but three start the bonus game
    static constexpr int Tiger1 = 11;
    static constexpr int Tiger2 = 12;
    static constexpr int Tiger3 = 13;

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Symbol1, Tiger3 + 1); }
    /// A symbol that is neither wild, bonus nor tiger, at even odds.
    static int GetRandomLowType(RandomSource& random) { return random.Range(Symbol1, Symbol8 + 1); }
};

} // namespace glimmerpot
