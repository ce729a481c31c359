#pragma once

#include "game/common/SymbolGrid.hpp"
#include "game/common/WinPrototypeVo.hpp"

namespace glimmerpot
{
class RandomSource;

/// The plan of one run of free spins: it makes each spin's outcome so that a drawn number of scatters is pinned by
/// the third-last spin. Each of the last two may add one more.
class LuckyFreeSpins
{
public:
    LuckyFreeSpins() = default;
    LuckyFreeSpins(int spins, RandomSource& random);

    int SpinsLeft() const { return _featureSpins; }
    /// Uses up a spin. `pinned` holds a scatter wherever one is pinned; new ones land on the other places.
    Prototype GetFeatureGameWinPrototype(const SymbolGrid& pinned, RandomSource& random);

private:
    int CountNewScatters(int pinned, RandomSource& random) const;

    int _featureSpins = 0;
    int _maxScatters = 0;
};
} // namespace glimmerpot
