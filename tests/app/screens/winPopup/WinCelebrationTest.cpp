/*
 * Plays big and mega wins from the forced spin to the coins on the bar, with the video that raises
 * a win repeating, late or failing. SetUp fixes the bet and notes the balance, and the money tests
 * end in PaidInTheEnd, where a win paid twice or lost shows in one figure.
 */
#include "tests/support/MachineTest.hpp"

namespace glimmerpot
{
namespace
{
class Celebration : public MachineTest
{
protected:
    void SetUp() override
    {
        Open("Zozidida");
        // A bet whose wins the video's factor has to round.
        Machine().SelectBet(1'234);
        m_before = Balance();
    }

    void WinBig()
    {
        SpinTo("10");
        Drive("until BigWinPopup\n back\n wait 1");
    }

    /// Lets every ad end, collects from the bar and returns what that paid.
    std::int64_t PaidInTheEnd()
    {
        // The 25 s let a delayed video deliver its reward before the sum is read.
        Drive("wait 25\n expect popups == []\n tap Spin\n await machine.at_rest == true");
        // The spin took the stake off the balance, so adding the bet leaves the win alone: 10 x
        // 1,234 = 12,340.
        return Balance() - m_before + Bet();
    }

    std::int64_t m_before = 0;
};

TEST_F(Celebration, AMegaWinCountsForSixSecondsAndWaitsForThePlayer)
{
    SpinTo("20");
    // 5.8 s and then 6.2 s lie on either side of the six seconds.
    Drive("until MegaWinPopup\n wait 5.8\n expect not shown MegaWinPopup/CollectButton\n wait 0.4\n"
          "expect target CollectButton\n expect text CoinsText == $24,680\n wait 20\n back");
    EXPECT_EQ(PaidInTheEnd(), 24'680);
}

TEST_F(Celebration, AVideoRaisesTheWinOnceEvenIfItsRewardRepeats)
{
    WinBig();
    Drive("expect text DoubleButton == 15,000\n service ads repeat\n tap DoubleButton");
    EXPECT_EQ(PaidInTheEnd(), 15'000);
}

TEST_F(Celebration, CollectingWhileAVideoIsPendingTakesThePlainWinOnly)
{
    WinBig();
    Drive("service ads delay\n tap DoubleButton\n wait 6.5\n await target CollectButton\n tap CollectButton");
    EXPECT_EQ(PaidInTheEnd(), 12'340);
}

TEST_F(Celebration, AFailedVideoLeavesTheWinToBeCollected)
{
    WinBig();
    Drive("service ads fail\n tap DoubleButton\n until NoAdsPopup\n back\n expect not shown DoubleButton\n"
          "tap CollectButton");
    EXPECT_EQ(PaidInTheEnd(), 12'340);
}

TEST_F(Celebration, AutoplayCollectsAfterThirteenSecondsUnlessThePlayerSkips)
{
    // After the skip, 20 s pass without a collection. The second win is left alone and goes
    // between 12.8 s and 13.2 s.
    Drive("force 10\n hold Spin 1.3\n until BigWinPopup\n"
          "back\n wait 20\n tap CollectButton\n await machine.autoplay == true\n"
          "force 10\n until BigWinPopup\n wait 12.8\n expect popups.0 == BigWinPopup\n"
          "wait 0.4\n expect popups == []\n await machine.autoplay == true");
}
} // namespace
} // namespace glimmerpot
