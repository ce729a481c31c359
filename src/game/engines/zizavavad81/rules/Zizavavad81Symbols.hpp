#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// Zizavavad81's symbol ids.
struct Zizavavad81Symbols
{
    static constexpr int Ceresna = 1;  ///< Cherry
    static constexpr int Citron = 2;   ///< Lemon
    static constexpr int Pomaranc = 3; ///< Orange
    static constexpr int Slivka = 4;   ///< Plum
    static constexpr int Hrozno = 5;   ///< Grapes
    static constexpr int Melon = 6;
    static constexpr int Sedma = 7; ///< Seven
    static constexpr int Joker = 8; ///< Stands for every symbol and doubles the win

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Ceresna, Joker + 1); }
    /// A fruit, at even odds: no seven, no joker.
    static int GetRandomFruitType(RandomSource& random) { return random.Range(Ceresna, Melon + 1); }
};

} // namespace glimmerpot
