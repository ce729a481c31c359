#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// Hunters' symbol ids: 1 to 4 are low, 5 and 6 middle.
struct HuntersSymbols
{
    static constexpr int Symbol1 = 1;
    static constexpr int Symbol2 = 2;
    static constexpr int Symbol3 = 3;
    static constexpr int Symbol4 = 4;
    static constexpr int Symbol5 = 5;
    static constexpr int Symbol6 = 6;
    static constexpr int Vtak = 7;       ///< Bird
    static constexpr int Byvol = 8;      ///< Buffalo
    static constexpr int Pes = 9;        ///< Dog
    static constexpr int Pistolnik = 10; ///< Gunman, the top symbol
    static constexpr int Wild = 11;      ///< Stands for 1 to 10 and doubles the line
    static constexpr int Scatter = 12;   ///< Pays nothing, but three open the bonus game

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Symbol1, Scatter + 1); }
    /// Any symbol but the scatter, at even odds.
    static int GetRandomTypeNonJoker(RandomSource& random) { return random.Range(Symbol1, Wild + 1); }
    /// A low or middle symbol, at even odds.
    static int GetRandomLowType(RandomSource& random) { return random.Range(Symbol1, Symbol6 + 1); }
    /// The symbol after this one; the scatter is followed by the first.
    static constexpr int GetNextSymbol(int symbol) { return symbol >= Scatter ? Symbol1 : symbol + 1; }
};

} // namespace glimmerpot
