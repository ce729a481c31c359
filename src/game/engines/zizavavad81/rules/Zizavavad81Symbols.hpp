#pragma once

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
};

} // namespace glimmerpot
