#pragma once

#include "game/components/SlotMachine.hpp"
#include "game/engines/lucky/LuckyFreeSpins.hpp"

namespace glimmerpot
{
class FeatureWindow;
class FreeSpinCounter;

/// Lucky, which players know as Wexholme: twenty lines over four rows, with reels held back for suspense. In its
/// free spins no line pays: scatters stay pinned, and their number is the one prize.
class LuckyEngine final : public SlotMachine
{
public:
    LuckyEngine();

    void Init() override;

private:
    // The spin
    bool IsHeld(int reel) const;
    float GetStopTime(int reel) const override;
    void OnReelStopped(int reel) override;
    void ShowValecFrame(int reel);
    WinList FindWins(const SymbolGrid& screen) override;
    /// A free spin pays, in place of the bar's win, the prize of all the scatters pinned once it has stopped: the
    /// running prize, or the feature's after the last free spin.
    std::int64_t WinOn(const SymbolGrid& screen) override;
    void ShowResult() override;
    /// A paid spin offers its win, also the one whose scatters open the free spins, until they begin. The free spins
    /// offer nothing until their prize has been shown.
    void PrepareRiskButton() override { OfferWinOfPaidSpin(); }

    // The presentation
    float GetShowTime(const WinLineVo&) const override { return 0.5f; }
    float ScheduleWins(Sequence& presentation) override;
    void ScheduleEnd(Sequence& presentation, float time) override;

    // The free spins
    void PadliScatters();
    void ShowFeatureSpinsWindowComplete();
    void ContinueFeature() override;
    SymbolGrid PinnedScatters() const;
    int PinnedCount() const;
    /// Returns how long the pinning takes.
    float PinScatters(Sequence& timeline, float delay);
    void PinScatter(CellPosition position);
    /// Shows the running prize of the pinned scatters.
    void RefreshFeatureWin();
    /// Appends the pinned scatters to the spin's wins as a record worth `bets`, and returns `bets`.
    float AddPinnedWin(float bets);
    /// Shows the prize so far on top of what the opening spin left in the bar.
    void ShowFeatureWin(std::int64_t coins);
    /// Pays the prize of the pinned scatters, which differs from the running one below six.
    void SpocitajFeatureWin();
    void ShowFinalWinWindowComplete();

    FeatureWindow* LuckyFeautureGamesWindowsScript = nullptr;
    FreeSpinCounter* LuckyFreeSpinScript = nullptr;
    Node* ValecFrame = nullptr;
    LuckyFreeSpins m_freeSpins;
    /// What the bar held as the free spins began: the line wins of the spin that opened them, which they keep.
    std::int64_t m_openingWin = 0;
};
} // namespace glimmerpot
