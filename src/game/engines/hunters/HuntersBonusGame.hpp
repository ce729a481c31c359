#pragma once

#include "game/common/WinLineVo.hpp"
#include "game/common/WinPrototypeVo.hpp"

namespace glimmerpot
{
class WinPrototypes;

/// The course of one bonus game of Hunters: its screens, drawn ahead, and respins that lean toward the game's size.
/// Amounts are in bets. An outcome is null where the lists have none to give.
class HuntersBonusGame
{
public:
    explicit HuntersBonusGame(float size = 0) : m_size(size) {}

    /// Adds ten spins, a few of them winning ones from the band of this game's size.
    void VyGenerujBonusGamesList(WinPrototypes& store);
    int SpinsLeft() const { return static_cast<int>(_bonusGamesPrototypesList.size()); }

    /// Spends a spin. Once the game has won its size, that is a loss whatever was drawn for it.
    Prototype TakeSpin(WinPrototypes& store, float won);

    /// To be asked once for each screen: whether its lines hold more cells than before, and some cell is left to spin.
    bool EarnsRespin(const WinList& wins);
    /// What lands around the pinned cells of `wins`, which `won` includes. It is a copy, never the store's own record.
    Prototype DrawRespin(WinPrototypes& store, const WinList& wins, float won) const;

private:
    /// What the game should have won by the end of this spin: its size over this win and those still to come.
    float Share() const;

    float m_size;
    std::vector<Prototype> _bonusGamesPrototypesList;
    /// The cells of the line wins that earned the last respin, counted line by line; 0 between runs of respins.
    int _pocetVyhernychItemov = 0;
};
} // namespace glimmerpot
