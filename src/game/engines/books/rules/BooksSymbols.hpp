#pragma once

namespace glimmerpot
{

/// Books' symbol ids.
struct BooksSymbols
{
    static constexpr int Acko = 1;      ///< A
    static constexpr int Kacko = 2;     ///< K
    static constexpr int Qcko = 3;      ///< Q
    static constexpr int Jecko = 4;     ///< J
    static constexpr int Desina = 5;    ///< 10
    static constexpr int Vtak = 6;      ///< Bird
    static constexpr int Scarabeus = 7; ///< Scarab
    static constexpr int Typek = 8;     ///< The explorer, the highest symbol
    static constexpr int Sfinga = 9;    ///< Sphinx
    static constexpr int Kniha = 10;    ///< The book: wild on the lines, and the scatter
};

} // namespace glimmerpot
