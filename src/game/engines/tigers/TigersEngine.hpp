#pragma once

#include "game/components/SlotMachine.hpp"
#include "game/engines/tigers/TigersBonusSpins.hpp"

namespace glimmerpot
{
class FreeSpinCounter;
class TigerEyeScript;
class TigersFgWindowsScript;

/// Tigers, which players know as Zandorive. All paying lines are shown at once. Three different tigers in view count
/// an eye towards the jackpot, and three temples offer a choice of bonus games in which tigers turn wild.
class TigersEngine final : public SlotMachine
{
public:
    TigersEngine();

    void Init() override;

private:
    // Life

    /// Leaving the machine, which ends the jackpot window, pays a jackpot that it has not paid yet.
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // The spin
    Prototype DrawOutcome() override;
    void OnSpinComplete() override;
    void ReplaceFeatureTigers();
    WinList FindWins(const SymbolGrid& screen) override;
    /// A spin of the bonus game pays once its tigers have turned wild.
    std::int64_t WinOn(const SymbolGrid& screen) override;
    void ShowResult() override;
    bool Shows(int lineNumber) const { return FindWin(_vyherneKombinacie, lineNumber) != nullptr; }

    // The presentation
    float GetShowTime(const WinLineVo& win) const override;
    float GetCountTime(const WinLineVo& win) const override { return GetShowTime(win); }
    float ScheduleWins(Sequence& presentation) override;
    void ScheduleEnd(Sequence& presentation, float time) override;
    void ShowAtOnce(const WinLineVo& win, Sound sound);
    void ShowTigerEyeJackpotWindow();
    /// Credits a won jackpot at once, without the window, if it is still unpaid.
    void PayWonJackpot();

    // The bonus game
    void ShowBonus();
    void ShowBonusStartWindowComplete(int type);
    void AddBonusSpins();
    void ContinueFeature() override;
    void ShowBonusEndWindow();

    TigerEyeScript* TigerEye = nullptr;
    TigersFgWindowsScript* FeatureGameScript = nullptr;
    FreeSpinCounter* FeatureSpinsScript = nullptr;
    const TigersRules::BonusGame* m_game = nullptr;
    TigersBonusSpins m_spins;
    /// From the presentation of the eye that wins the jackpot until the jackpot is paid. The machine may be left
    /// meanwhile, as after any spin without a win to collect: leaving pays it.
    bool m_isJackpotWon = false;
};
} // namespace glimmerpot
