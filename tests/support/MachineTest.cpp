/*
 * Opens a slot machine through driver scripts and plays it, either by script to a forced outcome
 * or through `PlainPlayer` until a condition holds. The methods that report screens recognise one
 * by the moment the spinning state goes from true to false. A machine must be open before anything
 * else here is called.
 */
#include "tests/support/MachineTest.hpp"

#include "app/model/BetInfoVo.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "game/components/ListaBotScript.hpp"
#include "platform/ui/Button.hpp"
#include "tools/drive/PlainPlayer.hpp"
#include "tools/drive/Pointer.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
void MachineTest::Open(std::string_view machine)
{
    Drive(fmt::format("lobby\n set PlayerLevel 50\n set SoftCurrency 100000000000\n open {}", machine));
    Machine().SelectBet(ProfileHelper::BetInfo().MinBet);
}

void MachineTest::SpinTo(std::string_view outcome)
{
    Drive(fmt::format("force {}\n tap Spin\n await machine.spinning == false", outcome));
}

Answer MachineTest::Play(std::string_view outcome)
{
    Drive(fmt::format("force {}\n play 1", outcome));
    // Only the latest answer is parsed, so `play` has to stay the last command of the script.
    return Answer::parse(m_answers.back());
}

std::int64_t MachineTest::PlayToPayOut(const std::function<void(const SymbolGrid&)>& onScreen)
{
    const std::int64_t paidBefore = Machine().GetTotalPaidOut();
    // Starting from the present state lets a spin that is already under way count when it stops.
    bool wasSpinning = Machine().IsSpinning();
    bool stayedLocked = true;
    PlainPlayer(m_driver).PlayUntil([&] {
        // `exchange` yields the state of the previous check and stores the new one, so each stop
        // is reported once.
        if (std::exchange(wasSpinning, Machine().IsSpinning()) && !Machine().IsSpinning())
            onScreen(Machine().Reels().Screen());
        // This comes before the lock check because the buttons may be free again once the win is
        // paid or the machine rests.
        if (Machine().GetTotalPaidOut() > paidBefore || Machine().IsAtRest())
            return true;
        stayedLocked &= AreButtonsLocked();
        return false;
    });
    EXPECT_TRUE(stayedLocked);
    // This is 0 if the machine came to rest without paying.
    return Machine().GetTotalPaidOut() - paidBefore;
}

bool MachineTest::PlayScreens(int screens, const std::function<void(const SymbolGrid&)>& onScreen)
{
    bool wasSpinning = Machine().IsSpinning();
    PlainPlayer(m_driver).PlayUntil([&] {
        if (std::exchange(wasSpinning, Machine().IsSpinning()) && !Machine().IsSpinning())
        {
            onScreen(Machine().Reels().Screen());
            --screens;
        }
        return screens == 0 || Machine().IsAtRest();
    });
    // Still true when the last wanted screen also brought the machine to rest.
    return screens == 0;
}

bool MachineTest::AreButtonsLocked()
{
    const ListaTopScript& topBar = ListaTopScript::Instance();
    return !topBar.BackButton->IsInteractable() && !topBar.MenuButton->IsInteractable() &&
           !Machine().ListaBot->BetMinusButton->IsInteractable() && !Pointer::FindTarget("BetPlus");
}
} // namespace glimmerpot
