#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <optional>

namespace glimmerpot
{
class WinPrototypes;

/// One run of Books' free spins, retriggers included, and the choice of screens that leads its total toward a range.
/// The range only steers: a spin pays what it shows, and the run may end above or below.
class BooksFreeSpins
{
public:
    /// Adds the spins of one trigger.
    void Grant();

    /// The next screen while the total lies outside the range, which is null if the lists have none to give.
    /// Nothing within the range, or before the first trigger: then the brain chooses.
    std::optional<Prototype> Steer(WinPrototypes& store, bool isLooseBrainActive) const;

    int _featureSpins = 0;
    /// The symbol that expands; 0 until it has been drawn.
    int _featureSymbol = 0;
    /// The triggers of this run. Each adds the range once more.
    int _pocetKnihInRow = 0;
    /// All that the run has won, in bets, from the spin that opened it on.
    float _knihyTotalMultiplier = 0;

private:
    Prototype GetFeatureWinPrototype(WinPrototypes& store) const;
    Prototype GetFeatureLoosePrototype(WinPrototypes& store) const;
    int CountFeatureSymbols(const WinPrototypeVo& screen) const;
};
} // namespace glimmerpot
