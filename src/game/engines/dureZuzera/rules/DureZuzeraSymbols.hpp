#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// DureZuzera's symbol ids.
struct DureZuzeraSymbols
{
    static constexpr int Ceresna = 1; ///< Cherry
    static constexpr int Slivka = 2;  ///< Plum
    static constexpr int Hruska = 3;  ///< Pear
    static constexpr int Zvonec = 4;  ///< Bell
    static constexpr int Melon = 5;
    static constexpr int Bar = 6;
    static constexpr int Sedma = 7; ///< Seven
    static constexpr int BlueChip = 8;
    static constexpr int RedChip = 9;

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Ceresna, RedChip + 1); }
};

} // namespace glimmerpot
