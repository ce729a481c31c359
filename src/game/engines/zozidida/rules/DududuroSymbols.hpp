#pragma once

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
};

} // namespace glimmerpot
