/*
 * Test controls for the machines: they force the outcome of a spin, log played spins and simulate
 * long series without turning reels. A forcing call raises a switch and presses the spin button,
 * and `ApplyForcedOutcome` swaps the drawn outcome while that switch is up. Played and simulated
 * spins append rows to the same list, in different formats, and `SaveLog` writes whatever has
 * gathered there. Pressing, simulating and ending a test run need a running machine.
 */
#include "game/LevelEngineBoss.hpp"

#include "External_Assets/Utils/storage/FileSaveHelper.hpp"
#include "app/components/BrainScript.hpp"
#include "app/model/ProfileHelper.hpp"
#include "game/LevelEngine.hpp"
#include "game/common/Multipliers.hpp"
#include "game/components/OutcomeStore.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/PerRun.hpp"

#include <fmt/format.h>

namespace glimmerpot
{
namespace
{
constexpr std::int64_t MOST_SIMULATED_SPINS = 100'000;

void PressWith(bool& testSwitch)
{
    LevelEngine& machine = LevelEngine::Instance();
    // Up just for the length of the press, so the outcome has to be drawn inside that call to be
    // replaced.
    testSwitch = true;
    machine.SpinButtonClick();
    testSwitch = false;
}

Prototype ForceFeature(MachineId machine)
{
    if (machine == MachineId::Zozidida || machine == MachineId::Zizavavad81)
        Log::Error("{} nema Fíčurovku - davam megawin", machine == MachineId::Zozidida ? "Zozidida" : "Zizavavad");
    return BrainScript::GetFeatureGamePrototypeByLevelId(InfoOf(machine).levelId);
}

bool CanForce(MachineId machine, float multiplier)
{
    return IsWantedMultiplier(machine, multiplier) || (machine == MachineId::Hunters && multiplier < 0) ||
           (machine == MachineId::DureZuzera && multiplier == FEATURE_CODE);
}

/// The other machines answer a multiplier that they do not know with their lowest one.
bool LosesOnUnknownMultiplier(MachineId machine)
{
    using enum MachineId;
    return machine == Zozidida || machine == Books || machine == Zizavavad81 || machine == RariDodod;
}

Prototype ForceMultiplier(MachineId machine, float multiplier)
{
    const std::string_view levelId = InfoOf(machine).levelId;
    if (CanForce(machine, multiplier))
        return OutcomeStore().GetRandomByWinMultiplier(multiplier, levelId);

    const auto wanted = WantedMultipliers(machine);
    Log::Error("{} nema taky nasoobok definovany! su definovane tieto:{}", levelId, fmt::join(wanted, ";"));
    // Even an unknown multiplier yields an outcome, so the spin goes on. Machines outside the
    // losing group need at least one wanted multiplier, as `front` is taken unchecked.
    return LosesOnUnknownMultiplier(machine) ? OutcomeStore().GetRandomLoosePrototype(levelId, false)
                                             : OutcomeStore().GetRandomByWinMultiplier(wanted.front(), levelId);
}
} // namespace

LevelEngineBoss& LevelEngineBoss::Instance()
{
    return PerRun<LevelEngineBoss>();
}

void LevelEngineBoss::ZadelNasobok()
{
    PressWith(_testZadelNasobok);
}

void LevelEngineBoss::ZadelFeatureHru()
{
    PressWith(_testZadelFeatureGame);
}

Prototype LevelEngineBoss::ApplyForcedOutcome(MachineId machine, Prototype drawn) const
{
    // A forced multiplier wins over a forced feature if both switches are up.
    if (_testZadelNasobok)
        return ForceMultiplier(machine, _testNasobok);
    return _testZadelFeatureGame ? ForceFeature(machine) : drawn;
}

void LevelEngineBoss::AddSpinLog(std::int64_t bet, std::int64_t totalWin)
{
    if (!IS_LOG_ENABLED)
        return;

    // Expects the bet to be charged and the win not yet credited. A balance of 900 with a bet of
    // 100 and a win of 250 is logged as 1000 before and 1150 after.
    const std::int64_t balance = ProfileHelper::GetSoftCurrency();
    m_logs.push_back(fmt::format("{} {} {} {} {} {} {}", m_logs.size(), _testCurrentSpin, balance + bet, bet, totalWin,
                                 balance + totalWin, ProfileHelper::GetPlayerLevel()));
    Log::Info("{}", m_logs.back());

    // Checked after the row is stored, so the last spin of a run is logged too. With a total of 3,
    // the counter moves from 1 to 3 and the next logged spin ends the run.
    if (_testCurrentSpin < _testTotalSpins)
        ++_testCurrentSpin;
    else
        EndTestRun();
}

void LevelEngineBoss::EndTestRun()
{
    IS_AUTO_TEST_MODE = IS_LOG_ENABLED = false;
    _testCurrentSpin = _testTotalSpins = 0;
    _timeScaleMultiplier = 1;
    // The rows stay in memory, so the log can still be saved after the run.
    LevelEngine::Instance().StopAutoSpin(false);
    Log::Error("-----TEST COMPLETE-----");
}

void LevelEngineBoss::SaveLog() const
{
    FileSaveHelper::Save("GameplayLog.txt", m_logs);
}

void LevelEngineBoss::ClearLog()
{
    m_logs.clear();
    SaveLog();
}

void LevelEngineBoss::FastCreateLog()
{
    // Compared before 2 is added, so the sum stays below the cap. A maximum of 1000 allows 1002
    // spins; zero, a negative or a too large one allows 100,000. Credit that no longer exceeds the
    // bet ends the series sooner.
    const bool isLimited = MaxPocetOtocov > 0 && MaxPocetOtocov < MOST_SIMULATED_SPINS - 2;
    const std::int64_t lastSpin = isLimited ? MaxPocetOtocov + 2 : MOST_SIMULATED_SPINS;
    for (std::int64_t spin = 1; spin <= lastSpin && TestCredit > TestBet; ++spin)
        SimulateSpin(spin);
}

void LevelEngineBoss::SimulateSpin(std::int64_t spin)
{
    const Prototype outcome =
        BrainScript::Instance().GetWinPrototypeVoByBet(TestBet, LevelEngine::Instance().LevelId());
    // A missing outcome counts as a loss.
    const float multiplier = outcome ? outcome->BetWinMultiplier : 0;
    // The cast drops fractions: a bet of 25 at 2.5 wins 62, which takes a credit of 1000 to 1037.
    const auto win = static_cast<std::int64_t>(multiplier * static_cast<float>(TestBet));
    const std::int64_t before = std::exchange(TestCredit, TestCredit - TestBet + win);

    m_logs.push_back(fmt::format("{} {} {} {} {}", spin, before, TestBet, win, TestCredit));
    if (IS_LOG_ENABLED)
        Log::Info("spin:{} creditsBeforeSpin:{} bet:{} totalWin:{} creditsAfterSpin:{}", spin, before, TestBet, win,
                  TestCredit);
}
} // namespace glimmerpot
