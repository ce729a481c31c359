#pragma once

#include "platform/core/RandomSource.hpp"

namespace glimmerpot
{

/// Zozidida's symbol ids.
struct DududuroSymbols
{
    static constexpr int Citron = 1;   ///< Lemon
    static constexpr int Pomaranc = 2; ///< Orange
    static constexpr int Ceresna = 3;  ///< Cherry
    static constexpr int Melon = 4;
    static constexpr int Hrozno = 5;  ///< Grapes
    static constexpr int Slivka = 6;  ///< Plum
    static constexpr int Sedma = 7;   ///< Seven
    static constexpr int Joker = 8;   ///< Stands for every symbol but the star
    static constexpr int Scatter = 9; ///< The star, which pays anywhere

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Citron, Scatter + 1); }
    /// A fruit or the seven, at even odds.
    static int GetRandomFruitType(RandomSource& random) { return random.Range(Citron, Sedma + 1); }
    /// The symbol after this one; the star is followed by the lemon.
    static constexpr int GetNextSymbol(int symbol) { return symbol >= Scatter ? Citron : symbol + 1; }
};

} // namespace glimmerpot
