/*
 * Checks the ladder of prizes by itself and then the gamble popup on a machine. The fixture spins
 * to a win, opens the gamble and notes the stake and the balance. A test then guesses, takes or
 * quits, and compares what has been added to the balance with the stake or a rung.
 */
#include "app/screens/doubleWinCardsPopup/DoubleUpLadder.hpp"
#include "tests/support/MachineTest.hpp"

namespace glimmerpot
{
namespace
{
TEST(DoubleUpLadder, DoublesFourTimesAndRoundsTheTop)
{
    EXPECT_EQ(MakeDoubleUpLadder(32), (DoubleUpLadder{64, 128, 256, 512, 1000}));
    // The top rung is not simply 32 times the win: 1 gives 40 instead of 32, 3 gives 120 instead
    // of 96, and 25 gives 1000 instead of 800.
    const std::pair<std::int64_t, std::int64_t> tops[] = {{0, 0},     {1, 40},     {3, 120},       {4, 200},
                                                          {25, 1000}, {100, 4000}, {1000, 40'000}, {5000, 200'000}};
    for (const auto& [win, top] : tops)
        EXPECT_EQ(MakeDoubleUpLadder(win).back(), top) << win;
}

class DoubleUp : public MachineTest
{
protected:
    void SetUp() override
    {
        Open("Zozidida");
        Gamble();
    }

    void Gamble()
    {
        SpinTo("5");
        Drive("wait 6\n tap Gamble\n until DoubleWinCardsPopup\n wait 1");
        m_win = Machine()._currentWin;
        // The balance is noted with the popup open and the win not yet in it, so taking without a
        // guess must add exactly m_win.
        m_before = Balance();
    }

    std::int64_t PaidAtTheEnd()
    {
        // The balance is read after the popups have gone and the machine has come to rest, when
        // the payment is complete.
        Drive("await popups == []\n wait 4");
        EXPECT_TRUE(Machine().IsAtRest());
        return Balance() - m_before;
    }

    std::int64_t m_win = 0;
    std::int64_t m_before = 0;
};

TEST_F(DoubleUp, TakePaysTheRungOnceHoweverOftenItIsPressed)
{
    Drive("back\n wait 0.5\n back\n wait 0.7\n back");
    EXPECT_EQ(PaidAtTheEnd(), m_win);

    Gamble();
    // The second guess and the first take come while the card turns.
    Drive("switch RISK_ALWAYS_WIN on\n tap RedButton\n tap BlackButton\n back\n wait 1\n tap CollectButton\n back");
    EXPECT_EQ(PaidAtTheEnd(), 2 * m_win);
}

TEST_F(DoubleUp, FiveRightGuessesPayTheTopRung)
{
    Drive("switch RISK_ALWAYS_WIN on");
    for (int guess = 0; guess < 5; ++guess)
        Drive(guess % 2 ? "tap RedButton\n wait 1" : "tap BlackButton\n wait 1");
    Drive("back\n wait 5\n expect shown DoPlnaAnimacia\n expect not target CollectButton");
    EXPECT_EQ(PaidAtTheEnd(), MakeDoubleUpLadder(m_win).back());
}

TEST_F(DoubleUp, AWrongGuessLosesTheWin)
{
    // The loop stops at the first wrong guess, which sets the win to 0.
    for (int guess = 0; guess < 5 && Machine()._currentWin > 0; ++guess)
        Drive("tap RedButton\n wait 1");
    Drive("expect text CollectButton == EXIT\n expect text WinCreditText == $0");
    EXPECT_EQ(PaidAtTheEnd(), 0);
}

TEST_F(DoubleUp, QuittingPaysWhatIsAtStake)
{
    // One right guess doubles the stake, and the restart comes before it is taken, so 2 * m_win
    // must be paid without any tap on the popup.
    Drive("switch RISK_ALWAYS_WIN on\n tap RedButton\n restart\n lobby");
    EXPECT_EQ(Balance() - m_before, 2 * m_win);
}
} // namespace
} // namespace glimmerpot
