#pragma once

#include "game/common/WinPrototypeVo.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"

namespace glimmerpot
{
class WinPrototypes;

/// The spins left in a bonus game. Their outcomes are chosen ahead, so many paying and so many not, and come up in
/// a random order.
class TigersBonusSpins
{
public:
    /// Adds one game's spins. A band without a record gives losses.
    void VyGenerujBonusGamesList(WinPrototypes& store, const TigersRules::BonusGame& game, bool isLow);
    /// Null when none is left, or none was found.
    Prototype Take();
    int Count() const { return static_cast<int>(_bonusGamesPrototypesList.size()); }

private:
    std::vector<Prototype> _bonusGamesPrototypesList;
};
} // namespace glimmerpot
