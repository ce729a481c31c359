#pragma once

#include <cstdint>
#include <initializer_list>

namespace glimmerpot
{

/// A set of symbol ids, for the rules that name several symbols at once.
class SymbolSet
{
public:
    constexpr SymbolSet() = default;

    constexpr SymbolSet(std::initializer_list<int> symbols)
    {
        for (const int symbol : symbols)
            m_bits |= 1U << symbol;
    }

    constexpr bool Contains(int symbol) const { return symbol >= 0 && symbol < 32 && (m_bits >> symbol & 1U) != 0; }

private:
    std::uint32_t m_bits = 0;
};

} // namespace glimmerpot
