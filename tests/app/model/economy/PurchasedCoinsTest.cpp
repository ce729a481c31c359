#include "app/model/BetInfoVo.hpp"
#include "tests/support/MachineTest.hpp"

namespace glimmerpot
{
namespace
{
using PurchasedCoinsTest = MachineTest;

TEST_F(PurchasedCoinsTest, OnlyBoughtCoinsOpenTheHigherBetsOfARunningMachineAtOnce)
{
    Open("Zozidida");
    Machine().SelectBet(ProfileHelper::BetInfo().MaxSuperBet);
    Drive("expect not shown BetPlusButton");

    // Won coins raise the reach of the bets without touching the buttons of the machine.
    ProfileHelper::AddSoftCurrency(1'000'000'000'000, CurrencyDispatcher::DEFAULT);
    EXPECT_GT(ProfileHelper::BetInfo().MaxSuperBet, Bet());
    Drive("expect not shown BetPlusButton");

    ProfileHelper::AddSoftCurrency(1, CurrencyDispatcher::SHOP_CREDITS);
    Drive("expect shown BetPlusButton");
}
} // namespace
} // namespace glimmerpot
