#pragma once

#include "game/components/SlotMachine.hpp"
#include "game/engines/hunters/HuntersBonusGame.hpp"

namespace glimmerpot
{
class FeatureWindow;
class FreeSpinCounter;

/// Hunters, which players know as Paldrack. Every wild doubles its line. Three cabins open ten bonus spins, in which
/// winning cells are chained in place and the rest spin again for as long as the win grows.
class HuntersEngine final : public SlotMachine
{
public:
    HuntersEngine();

    void Init() override;

private:
    void OnReelStopped(int reel) override;
    void OnSpinComplete() override;
    /// A spin pays with the pinned symbols in place.
    std::int64_t WinOn(const SymbolGrid& screen) override;
    void ShowResult() override;
    float GetShowTime(const WinLineVo& win) const override;
    float GetCountTime(const WinLineVo& win) const override;
    void ScheduleEnd(Sequence& presentation, float time) override;
    /// A paid spin offers its win, also the one that opens the bonus game, until the start window closes. The bonus
    /// spins offer nothing: their wins gather in the bar until the final window.
    void PrepareRiskButton() override { OfferWinOfPaidSpin(); }
    bool ShowsScatterWin() const;

    void BeginBonusGame();
    void ShowPanelStart();
    void ShowPanelStartBonusGameComplete();
    void ShowFinalWinWindow();
    void ShowPanelEndBonusGameComplete();

    void ContinueFeature() override;
    void Respin();
    void SpinBonus(const Prototype& outcome);
    /// What the bonus game has won so far, in whole bets.
    float BetsWon() const;
    void PinToStatic() const;
    /// Hands the pinned symbols to the moving cells under them, which are what is evaluated.
    void TakeFromStatic() const;
    /// The symbol pinned over a cell; 0 where none is.
    int PinnedAt(CellPosition position) const;

    HuntersBonusGame m_bonus;
    FeatureWindow* HuntersFGWindow = nullptr;
    FreeSpinCounter* FreeSpinScript = nullptr;
};
} // namespace glimmerpot
