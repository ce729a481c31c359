#pragma once

#include "game/common/MachineRules.hpp"
#include "game/common/Multipliers.hpp"
#include "game/engines/tigers/rules/TigersSymbols.hpp"

namespace glimmerpot
{

using TigersWinLineVo = WinLineVo;

/// Tigers: 21 lines, the eye that all three tigers in view make, and a bonus game in which tigers turn wild.
///
/// The eye comes first in the list and has no cells; the bonus win comes last. Neither pays by itself.
class TigersRules final : public MachineRules
{
public:
    /// The paying spins of a bonus game; its other spins pay nothing.
    struct BonusFill
    {
        int payingSpins;
        MultiplierRange pays;
    };

    /// One of the three bonus games that the player chooses from.
    struct BonusGame
    {
        int type;
        int spins;
        SymbolSet wildTigers;
        BonusFill low;
        BonusFill high;
    };

    static constexpr int LINE_NUMBER_TIGER_EYE = -1;
    static constexpr int LINE_NUMBER_BONUS = -2;
    /// The presentation's record of all line wins together; no evaluation gives it.
    static constexpr int ALL_LINES = -3;

    static constexpr std::array<BonusGame, 3> BONUS_GAMES{{
        {1, 20, {TigersSymbols::Tiger1}, {5, {1, 3}}, {6, {7, 10}}},
        {2, 10, {TigersSymbols::Tiger1, TigersSymbols::Tiger2}, {4, {2, 4}}, {4, {10, 15}}},
        {3, 5, {TigersSymbols::Tiger1, TigersSymbols::Tiger2, TigersSymbols::Tiger3}, {2, {3, 7.5F}}, {3, {12, 20}}},
    }};

    static const TigersRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

    /// The wins of a bonus spin whose tigers have turned wild already. It counts no eye.
    WinList EvaluateBonusSpin(const SymbolGrid& grid) const;

    /// The first reel takes no wild, the last two take no bonus symbol.
    StripDraw DrawFor(int reel, int changeChance) const override;

    /// The bonus game of type 1, 2 or 3; null for any other type.
    static const BonusGame* FindBonusGame(int type);

    /// The cells that turn wild in a bonus game, reel by reel from the second and bottom row first.
    static CellList WildTigerCells(const SymbolGrid& grid, const BonusGame& game);
    /// The screen once those cells have turned wild, which is the one that a spin of the bonus game is paid on.
    static SymbolGrid TurnWildTigers(SymbolGrid grid, const BonusGame& game);

    /// What a landed screen pays, in bets, as a spin of a bonus game.
    float BonusSpinMultiplier(SymbolGrid grid, const BonusGame& game) const;

private:
    TigersRules();

    Strip MakeTurningStrip(StripFiller& filler, int reel) const override;
    Strip MakeStopColumn(StripFiller& filler, int reel) const override;

    /// Puts the tiger eye's win first when all three tigers are in view.
    static void SpocitajTigerEye(WinList& wins, const SymbolGrid& grid);
};

} // namespace glimmerpot
