#pragma once

namespace glimmerpot
{

/// Lucky's symbol ids: 1 to 4 are low, 5 to 7 middle, 8 is high.
struct LuckySymbols
{
    static constexpr int Symbol1 = 1;
    static constexpr int Symbol2 = 2;
    static constexpr int Symbol3 = 3;
    static constexpr int Symbol4 = 4;
    static constexpr int Symbol5 = 5;
    static constexpr int Symbol6 = 6;
    static constexpr int Symbol7 = 7;
    static constexpr int Symbol8 = 8;
    static constexpr int Wild = 9;     ///< Stands for 1 to 8, and pays on its own
    static constexpr int Scatter = 10; ///< Three to five start the free spins
};

} // namespace glimmerpot
