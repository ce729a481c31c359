#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>

namespace glimmerpot
{
class ListaBotScript;

/// The running machine, as the level screen, the bars and the popups know it.
class ILevelEngine
{
public:
    /// Set by the level screen before `Init`.
    ListaBotScript* ListaBot = nullptr;
    std::int64_t _bet = 0;
    /// The win in the bottom bar, not collected yet.
    std::int64_t _currentWin = 0;
    /// What the last evaluated spin won, in coins and in bets.
    std::int64_t _totalWin = 0;
    float _totalWinMultiplier = 0;
    bool _isAutoSpin = false;
    /// Autoplay is paused by a popup and resumes with that popup's completion.
    bool _isWaitingToStartAutoSpin = false;

    virtual void Init() = 0;
    /// After a level-up: raises the bet to the new maximum, or announces it.
    virtual void SetMaxBet() = 0;

    virtual void StartAutoSpin() = 0;
    /// A popup pauses autoplay by passing `_isAutoSpin`; false ends it for good.
    virtual void StopAutoSpin(bool autoStartAfterAction) = 0;
    /// Spins, hurries or collects, whichever is due.
    virtual void SpinButtonClick() = 0;

    // The popups that the machine opened, and the bar's collect, report back here.
    virtual void LevelUpComplete() = 0;
    virtual void LevelUpUnlockSlotComplete() = 0;
    virtual void BigWinComplete() = 0;
    /// The card game's result, doubled or lost, becomes the win in the bar.
    virtual void SetCurrentWin(std::int64_t coins) = 0;
    virtual void DoubleUpComplete() = 0;
    virtual void ShowWinAnimationComplete(std::int64_t lastWinCredits) = 0;
    virtual void RateUsComplete() = 0;
    virtual void PiggyClosedComplete() = 0;
    virtual void NoticeComplete() = 0;

    /// Sets the speed of the whole game: hurried, or else that of autoplay or of play by hand.
    virtual void RefreshTimeScale(bool isFastMode) = 0;
    /// Picks the bet nearest to a share of the balance.
    virtual void SazkaAutoPercent(float creditPercent, bool onlyIncrease) = 0;
    /// Shows the bet, and shows or hides the bet, info, back and menu buttons.
    virtual void RefreshButtons() = 0;

    /// Makes `bet` the bet of this machine and of the next one opened.
    virtual void SelectBet(std::int64_t bet) = 0;
    /// Credits a win at once and flies its coins from a world position to the top bar.
    virtual void PayOut(std::int64_t coins, Vec2 from) = 0;

protected:
    ~ILevelEngine() = default;
};
} // namespace glimmerpot
