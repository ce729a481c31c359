#pragma once

#include "game/common/MachineInfo.hpp"
#include "game/common/WinPrototypeVo.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerpot
{
/// The testers' switchboard. Nothing in the game turns a switch on; the driver is the way in.
class LevelEngineBoss
{
public:
    static LevelEngineBoss& Instance();

    /// Bets a share of the balance and lets the popups close themselves.
    bool IS_AUTO_TEST_MODE = false;
    bool IS_LOG_ENABLED = false;
    float _timeScaleMultiplier = 1;
    /// A logged run ends with the spin after the last of `_testTotalSpins`.
    int _testCurrentSpin = 0;
    int _testTotalSpins = 100;
    /// The share of the balance that an automatic test bets.
    float _testPercStavka = 1;
    bool RISK_ALWAYS_WIN = false;
    std::vector<std::string> m_logs;

    /// Paid spins win `_testNasobok` bets.
    bool _testZadelNasobok = false;
    float _testNasobok = 1;
    /// Paid spins start the feature. A forced multiplier wins over this.
    bool _testZadelFeatureGame = false;

    // The balance, the bet and the spin limit of `FastCreateLog`.
    std::int64_t TestCredit = 10'000;
    std::int64_t TestBet = 150;
    std::int64_t MaxPocetOtocov = 50'000;

    // These three need a running machine.
    /// Presses the spin button once with the multiplier forced.
    void ZadelNasobok();
    /// Presses the spin button once with the feature forced.
    void ZadelFeatureHru();
    /// Logs the brain's draws until `TestCredit` or the spins run out, without reels and without the player's coins.
    void FastCreateLog();

    /// The outcome of a paid spin: what the switches ask for, or else `drawn`.
    Prototype ApplyForcedOutcome(MachineId machine, Prototype drawn) const;

    /// To be called once the bet is charged and before the win is credited.
    void AddSpinLog(std::int64_t bet, std::int64_t totalWin);
    void SaveLog() const;
    void ClearLog();

private:
    void SimulateSpin(std::int64_t spin);
    void EndTestRun();
};
} // namespace glimmerpot
