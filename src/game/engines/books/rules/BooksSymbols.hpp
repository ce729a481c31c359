#pragma once

#include "platform/core/RandomSource.hpp"

#include <algorithm>
#include <span>
#include <vector>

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

    /// Any symbol, at even odds.
    static int GetRandomType(RandomSource& random) { return random.Range(Acko, Kniha + 1); }
    /// A low symbol, at even odds.
    static int GetRandomLowType(RandomSource& random) { return random.Range(Acko, Desina + 1); }
    /// Any symbol that none of `valecItems` shows, at even odds; 0 when they show every one.
    static int GetRandomTypeCoNieJeVoValci(std::span<const int> valecItems, RandomSource& random)
    {
        std::vector<int> missing;
        for (int symbol = Acko; symbol <= Kniha; ++symbol)
            if (std::ranges::find(valecItems, symbol) == valecItems.end())
                missing.push_back(symbol);
        return missing.empty() ? 0 : missing[static_cast<std::size_t>(random.Range(0, std::ssize(missing)))];
    }
};

} // namespace glimmerpot
