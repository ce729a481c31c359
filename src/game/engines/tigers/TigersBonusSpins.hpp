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
    /// The times that one bonus game takes its spins at most, the first included. Bonus symbols beyond them add
    /// nothing, so that no list of screens, however spoiled, can keep a game going for ever.
    static constexpr int MOST_GAMES = 10;

    /// Adds one game's spins. A band without a record gives losses.
    void VyGenerujBonusGamesList(WinPrototypes& store, const TigersRules::BonusGame& game, bool isLow);
    /// Whether bonus symbols that land now add spins.
    bool CanAddGame() const { return m_games < MOST_GAMES; }
    /// Null when none is left, or none was found.
    Prototype Take();
    int Count() const { return static_cast<int>(_bonusGamesPrototypesList.size()); }

private:
    std::vector<Prototype> _bonusGamesPrototypesList;
    int m_games = 0;
};
} // namespace glimmerpot
