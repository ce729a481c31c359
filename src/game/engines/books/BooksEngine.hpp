#pragma once

#include "game/components/SlotMachine.hpp"
#include "game/components/WinShow.hpp"
#include "game/engines/books/BooksFreeSpins.hpp"

namespace glimmerpot
{
class BookSelector;
class BooksFeautureGamesWindowsScript;
class BooksFreeSpinScript;

/// Books, which players know as Orventis. Three books open ten free spins with one drawn symbol that, after the
/// ordinary wins of each spin, spreads over its reels and pays on every line.
class BooksEngine final : public SlotMachine
{
public:
    BooksEngine();

    void Init() override;

    const BooksFreeSpins& FreeSpins() const { return m_freeSpins; }

private:
    Prototype DrawOutcome() override;
    void OnReelStopped(int reel) override;
    WinList FindWins(const SymbolGrid& screen) override;
    std::int64_t WinOn(const SymbolGrid& screen) override;
    void TakeWins(WinList wins) override;
    void ShowResult() override;
    void TakeBigWin() override;
    /// The spin that the books have opened the free spins with shows COLLECT, though its win waits until they end;
    /// the gamble button stays hidden from then until they have paid.
    void PrepareRiskButton() override;

    WinShow ShowOf(const WinLineVo& win) const;
    float GetShowTime(const WinLineVo& win) const override { return ShowOf(win).seconds; }
    void AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal) override;
    void ScheduleEnd(Sequence& presentation, float time) override;

    void ContinueFeature() override;
    /// Grants the free spins of the books that have fallen, behind a window.
    void PadliKnihy();
    void ShowKnihyWindowComplete(int featureSymbol);
    void SetFeatureSymbol(int featureSymbol);
    void PressSpinInAutoplay();

    /// Spreads the feature symbol, cell by cell, and goes on to its pay.
    void DoplnFeatureVyhry();
    void DoplnFeatureSymbol(CellPosition position);
    /// Pays the expanded symbol's lines as every other win is paid, each through `CoinsFor`, so that the total is what
    /// the bar counts line by line. Multiplied by the bet in single precision, a line at the top bet of 500,000,000,000
    /// would pay up to 172,032 coins more or less than the bar shows for it.
    void SpocitajFeatureVyhru();
    void FinishFreeSpin();
    void ShowFinalWinWindowComplete();

    BooksFreeSpins m_freeSpins;
    /// The last screen had three books whose free spins have not been granted yet.
    bool _padliKnihy = false;
    /// The wins being shown are those of the expanded symbol.
    bool m_isFeatureWin = false;

    BookSelector* _BookSelector = nullptr;
    BooksFeautureGamesWindowsScript* m_windows = nullptr;
    BooksFreeSpinScript* m_counter = nullptr;
};
} // namespace glimmerpot
