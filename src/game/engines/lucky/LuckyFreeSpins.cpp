/*
 * Draws a target number of pinned scatters for a run of free spins, then makes one outcome at a
 * time that closes in on it. The caller passes in the pinned grid on every call, so the plan
 * itself keeps just the spins left and the target. A spin's share is counted before the spin is
 * used up.
 */
#include "game/engines/lucky/LuckyFreeSpins.hpp"

#include "game/engines/lucky/rules/LuckySymbols.hpp"
#include "platform/core/RandomSource.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr int HIGHEST_TARGET = 18;
constexpr int SPINS_AFTER_TARGET = 2;
/// While this many spins are left, scatters come at random rather than evenly.
constexpr int EARLY_SPINS_LEFT = 8;
} // namespace

// Range leaves out its upper bound, hence the + 1: ten spins aim for 11 to 18 scatters, fifteen
// for 13 to 18, twenty for 15 to 18.
LuckyFreeSpins::LuckyFreeSpins(int spins, RandomSource& random)
    : _featureSpins(spins), _maxScatters(random.Range(spins >= 20   ? 15
                                                      : spins >= 15 ? 13
                                                                    : 11,
                                                      HIGHEST_TARGET + 1))
{
}

Prototype LuckyFreeSpins::GetFeatureGameWinPrototype(const SymbolGrid& pinned, RandomSource& random)
{
    std::vector<int> taken = pinned.ToList();
    const auto places = static_cast<int>(taken.size());
    auto outcome = std::make_shared<LuckyWinPrototypeVo>();
    outcome->IsWin = outcome->IsFeature = true;
    for (int place = 0; place < places; ++place)
        outcome->SymbolTypes.push_back(random.Range(LuckySymbols::Symbol1, LuckySymbols::Scatter));

    const int count = pinned.Count(LuckySymbols::Scatter);
    // Capped at the free places, as the search below walks on from a taken place and would never
    // end on a full grid.
    for (int left = std::min(CountNewScatters(count, random), places - count); left > 0; --left)
    {
        int place = random.Range(0, places);
        while (taken[place] == LuckySymbols::Scatter)
            place = (place + 1) % places;
        taken[place] = outcome->SymbolTypes[place] = LuckySymbols::Scatter;
    }
    --_featureSpins;
    return outcome;
}

int LuckyFreeSpins::CountNewScatters(int pinned, RandomSource& random) const
{
    if (_featureSpins <= SPINS_AFTER_TARGET)
        return random.Range(0, 100) < 51 ? 1 : 0;
    // With 7 spins left and 12 missing, 12 / 5 adds 2; with 3 left the divisor is 1, and all that
    // is missing lands.
    const int missing = _maxScatters - pinned;
    const int share =
        _featureSpins >= EARLY_SPINS_LEFT ? random.Range(0, 3) : missing / (_featureSpins - SPINS_AFTER_TARGET);
    return std::min(share, missing);
}
} // namespace glimmerpot
