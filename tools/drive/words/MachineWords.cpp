/*
 * Plays paid spins on the open machine and reports what each did to the balance. `play` settles
 * the game, taps Spin, lets a `PlainPlayer` finish whatever follows and compares the totals from
 * before and after. `force` sets up the outcome of the next charged spin through the engine's test
 * switches.
 */
#include "app/model/CurrencyDispatcher.hpp"
#include "app/model/ProfileHelper.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/components/SlotMachine.hpp"
#include "platform/scene/PerRun.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/PlainPlayer.hpp"
#include "tools/drive/Pointer.hpp"

#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
/// The top bar pays a quiet level-up's reward a moment after the spin has ended.
constexpr double QUIET_REWARD_SECONDS = 1;

SlotMachine* FindMachineOnScreen()
{
    // Null both when no level runs and when the one that runs is not a `SlotMachine`.
    return dynamic_cast<SlotMachine*>(LevelEngine::Find());
}

SlotMachine& RequireMachine()
{
    SlotMachine* machine = FindMachineOnScreen();
    if (!machine)
        throw DriverError("no machine is open");
    return *machine;
}

Answer MachineState(Driver&)
{
    const SlotMachine* machine = FindMachineOnScreen();
    if (!machine)
        return nullptr;
    return {{"id", machine->Rules().Info().Name()},   {"bet", machine->_bet},
            {"current_win", machine->_currentWin},    {"symbols", machine->Reels().Screen().ToList()},
            {"spinning", machine->IsSpinning()},      {"autoplay", machine->_isAutoSpin},
            {"feature", machine->IsFeatureRunning()}, {"at_rest", machine->IsAtRest()}};
}

/// Keeps a forcing switch on until a spin has been charged, which is just after its outcome is drawn.
class ForcedSpin : public Object
{
public:
    void Arm(bool& testSwitch)
    {
        // Must come first: it clears both switches and the old listener, so at most one switch is
        // on and arming twice leaves one listener.
        Disarm();
        testSwitch = true;
        ProfileHelper::SIGNAL_SOFTCURRENCY_BALANCE_CHANGED().AddListener(
            this, [this](std::int64_t, const std::string& source, bool) {
                // Other changes of the balance, such as a win, leave the switch on.
                if (source == CurrencyDispatcher::SLOT_SPIN)
                    Disarm();
            });
    }

private:
    void Disarm()
    {
        LevelEngineBoss& boss = LevelEngineBoss::Instance();
        boss._testZadelNasobok = boss._testZadelFeatureGame = false;
        ProfileHelper::SIGNAL_SOFTCURRENCY_BALANCE_CHANGED().RemoveListeners(this);
    }
};

void Force(Driver&, const Arguments& arguments)
{
    LevelEngineBoss& boss = LevelEngineBoss::Instance();
    if (arguments.Text(0) == "feature")
        return PerRun<ForcedSpin>().Arm(boss._testZadelFeatureGame);
    // The value is in place before its switch goes on.
    boss._testNasobok = static_cast<float>(arguments.Number(0));
    PerRun<ForcedSpin>().Arm(boss._testZadelNasobok);
}

Answer PlayOneSpin(Driver& driver)
{
    const SlotMachine& machine = RequireMachine();
    // The totals are taken before the tap, which may already charge the bet.
    const std::int64_t before = ProfileHelper::GetSoftCurrency();
    const std::int64_t paidBefore = machine.GetTotalPaidOut();
    const int level = ProfileHelper::GetPlayerLevel();

    Pointer::Tap(driver, "Spin");
    if (!machine.IsSpinning())
        throw DriverError(before < machine._bet ? "the balance is below the bet" : "the reels did not start");
    const std::int64_t bet = machine._bet;

    PlainPlayer player(driver);
    player.PlayUntil([&] { return !machine.IsSpinning(); });
    // Read as soon as the reels stop, because `Settle` may play a feature that changes them.
    const std::vector<int> symbols = machine.Reels().Screen().ToList();
    const bool feature = machine.IsFeatureRunning();
    player.Settle();
    // The late reward must arrive before the balance is read, and it may open something that needs
    // settling again.
    if (ProfileHelper::GetPlayerLevel() != level)
    {
        driver.Wait(QUIET_REWARD_SECONDS);
        player.Settle();
    }

    // Taken after settling, so what a feature paid out counts as part of this spin.
    const std::int64_t win = machine.GetTotalPaidOut() - paidBefore;
    const std::int64_t after = ProfileHelper::GetSoftCurrency();
    // "other" is what bet and win do not explain: from 1000 to 1250 with a bet of 50 and a win of
    // 200, it is 100.
    return {{"bet", bet},
            {"symbols", symbols},
            {"feature", feature},
            {"win", win},
            {"other", after - before + bet - win},
            {"before", before},
            {"after", after}};
}

void Play(Driver& driver, const Arguments& arguments)
{
    const std::int64_t spins = arguments.Integer(0);
    // Fails before anything is tapped, even for zero spins.
    RequireMachine();
    PlainPlayer(driver).Settle();
    // Each spin is answered as it ends, so a later failure does not lose the earlier results.
    for (std::int64_t spin = 0; spin < spins; ++spin)
        driver.Reply(PlayOneSpin(driver));
}

const bool WORDS = Vocabulary::AddWords({{"force", "M|feature", Force}, {"play", "N", Play}});
const bool FIELDS = Vocabulary::AddStateFields({{"machine", MachineState}});
} // namespace
} // namespace glimmerpot
