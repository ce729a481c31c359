/*
 * Plays spins on a slot machine through short driver scripts and checks the balance, the buttons,
 * the time scale and the popups at chosen moments. The fixture opens a machine and notes the
 * balance, and many tests measure from there in bets. A result is forced as a multiple of the bet,
 * so the expected balance follows from the multiplier: the stake leaves when the spin starts, and
 * the win arrives later, after its presentation. Later tests restart the game in the middle of
 * that cycle or switch on its test modes.
 */
#include "app/model/BetInfoVo.hpp"
#include "app/model/LevelUpVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/LevelEngineBoss.hpp"
#include "platform/scene/Time.hpp"
#include "tests/support/MachineTest.hpp"
#include "tools/drive/PlainPlayer.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
class SpinCycleTest : public MachineTest
{
protected:
    void SetUp() override
    {
        Open("Zozidida");
        // Noted once the machine is open, so that the gain counts only what happens on it.
        m_before = Balance();
    }

    /// In bets, since the machine was opened.
    std::int64_t Gain() const { return (Balance() - m_before) / Bet(); }

    // In coins. Gain() divides by the bet selected at the time of the call, so a test during which
    // the bet changes compares coins itself.
    std::int64_t m_before = 0;
};

TEST_F(SpinCycleTest, AWinWaitsBehindLockedButtonsAndIsCollectedOnce)
{
    SpinTo("5");
    Drive("wait 9\n expect text BigText == COLLECT\n expect target Gamble");
    // The win stands in _currentWin but not in the balance, which is still down by the stake
    // alone.
    EXPECT_EQ(Machine()._currentWin, 5 * Bet());
    EXPECT_EQ(Gain(), -1);
    EXPECT_TRUE(AreButtonsLocked());

    // The two steps back must not collect again: the gain is 5 - 1 = 4, and a second credit would
    // make it 9.
    Drive("tap Spin\n back\n back\n wait 1.1\n expect text BigText == SPIN\n expect not shown Gamble");
    EXPECT_EQ(Gain(), 4);
    EXPECT_TRUE(Machine().IsAtRest());
    EXPECT_FALSE(AreButtonsLocked());
}

TEST_F(SpinCycleTest, ASpinNeedsTheWholeBet)
{
    // One coin short, even a hold long enough to start autoplay neither spins nor takes anything.
    Drive(fmt::format("set SoftCurrency {}\n hold Spin 1.4", Bet() - 1));
    EXPECT_TRUE(Machine().IsAtRest());
    EXPECT_FALSE(Machine()._isAutoSpin);
    EXPECT_EQ(Balance(), Bet() - 1);

    // Exactly one bet is enough, and a spin that wins nothing leaves 0.
    Drive(fmt::format("set SoftCurrency {}", Bet()));
    EXPECT_EQ(Play("0")["after"], 0);
}

TEST_F(SpinCycleTest, ATapHurriesTheReelsAndAPresentationThatHasBegun)
{
    // The first tap starts the spin, the second one hurries it.
    Drive("force 5\n tap Spin\n tap Spin");
    EXPECT_EQ(Time::Scale(), 3);
    // The reels have stopped but the presentation has not begun, so this tap leaves the speed at
    // 1. A quarter of a second later the same tap raises it to 3.
    Drive("await machine.spinning == false\n tap Spin");
    EXPECT_EQ(Time::Scale(), 1);
    Drive("wait 0.25\n tap Spin");
    EXPECT_EQ(Time::Scale(), 3);
    m_driver.WaitFor([] { return Machine().AwaitsPress(); });
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SpinCycleTest, ABigWinPausesAutoplayAndItsReplayAddsNothing)
{
    Drive("force 10\n hold Spin 1.3\n await machine.spinning == false");
    EXPECT_TRUE(Machine()._isWaitingToStartAutoSpin);
    // The reels have stopped on a win of 10 bets, yet none of it is counted before the popup.
    EXPECT_EQ(Machine()._currentWin, 0);

    Drive("until BigWinPopup");
    // The popup is closed and its completion called by hand. The second call is the replay, which
    // may credit nothing.
    ScreenHolder::Instance().CloseAllPopups();
    Machine().BigWinComplete();
    Machine().BigWinComplete();
    Drive("await machine.spinning == true\n expect machine.autoplay == true");
    // Two stakes are gone, the forced spin's and that of the spin autoplay has just started: 10 -
    // 2 = 8. A win credited twice would give 18.
    EXPECT_EQ(Gain(), 10 - 2);
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(SpinCycleTest, ABigWinsShakeWaitsWhileTheMachineIsHidden)
{
    const Node& stage = Machine().GetNode().Require("Stage");
    Drive("force 10\n tap Spin\n await machine.spinning == false\n wait 0.3\n show PayTablePopup");
    // The scale shows that the shake is under way. Without that check, a stage at rest would pass
    // the comparison after the wait as well.
    const Vec2 shaken = stage.AnchoredPosition();
    ASSERT_NE(stage.Scale(), Vec2(1));
    Drive("wait 3");
    EXPECT_EQ(stage.AnchoredPosition(), shaken);
    EXPECT_NE(ScreenHolder::Instance().TopPopupId(), "BigWinPopup");

    // The shake goes on from where it was held, so the big win is not due at once when the
    // paytable closes.
    Drive("back\n wait 1");
    EXPECT_NE(ScreenHolder::Instance().TopPopupId(), "BigWinPopup");
    Drive("until BigWinPopup 2");
    EXPECT_EQ(stage.Scale(), Vec2(1));
}

TEST_F(SpinCycleTest, APopupPausesTheSpin)
{
    // Ten seconds under the popup do not end the spin, nor are they made up for afterwards: half a
    // second after the return the reels still turn.
    Drive("force 2\n tap Spin\n wait 0.5\n show PayTablePopup\n wait 10\n expect machine.spinning == true");
    Drive("back\n wait 0.5\n expect machine.spinning == true\n await machine.current_win > 0");
}

TEST_F(SpinCycleTest, AMachineOpenedOverAnotherRuns)
{
    // Loads the current definition again without going through the lobby, so the new machine takes
    // over from one that is still open.
    LevelScreenView::Instance().LoadLevel(*LevelScreenView::Instance()._CurrentSlotsDefinition);
    Machine().SpinButtonClick();
    Drive("await machine.spinning == false");
    EXPECT_EQ(Play("2")["win"], 2 * Bet());
}

TEST_F(SpinCycleTest, AnOrderlyQuitCreditsAWinOnceAtWhateverStage)
{
    // In the order a win passes through them, from reels just stopped to coins in flight, then a
    // win big enough for a popup.
    const std::pair<int, const char*> stages[] = {
        {5, "wait 0"},                       // Not counted yet.
        {7, "wait 0.5"},                     // Partly counted.
        {5, "wait 9"},                       // Waiting.
        {5, "wait 9\n tap Spin"},            // Credited, but still in the bar.
        {5, "wait 9\n tap Spin\n wait 0.5"}, // Flying.
        {20, "until MegaWinPopup"},
    };
    for (const auto& [multiplier, steps] : stages)
    {
        // Worked out before the stake is taken. A multiplier of 5 adds 4 bets at whatever stage
        // the game ends; a lost win would show as -1 and a double one as 9.
        const std::int64_t expected = Balance() + (multiplier - 1) * Bet();
        SpinTo(std::to_string(multiplier));
        Drive(steps);
        Restart();
        Drive("lobby");
        EXPECT_EQ(Balance(), expected) << steps;
        // The balance was read in the lobby; the next stage needs a machine again, for its bet as
        // well as its spin.
        Open("Zozidida");
    }
}

TEST_F(SpinCycleTest, AnOrderlyQuitWhileAPaidSpinTurnsPaysWhatItsScreenShows)
{
    struct Case
    {
        const char* machine;
        int multiplier;
        const char* steps;
    };
    // The machines differ in how they evaluate a screen, and the waits in how many reels have
    // stopped. The last case wins nothing: its stake stays spent, so the balance falls by one bet.
    const Case cases[] = {
        {"Zozidida", 5, "wait 0"},      // Lines; every reel turning.
        {"Zizavavad81", 5, "wait 0.9"}, // Ways; the first reels have stopped.
        {"Books", 5, "wait 1.75"},      // Its own evaluation; the last reel is coming in.
        {"Zozidida", 0, "wait 1.2"},
    };
    for (const auto& [machine, multiplier, steps] : cases)
    {
        Open(machine);
        const std::int64_t expected = Balance() + (multiplier - 1) * Bet();
        // The closing expectation keeps each case honest: had the reels stopped already, the
        // restart would test a waiting win instead.
        Drive(fmt::format("force {}\n tap Spin\n {}\n expect machine.spinning == true", multiplier, steps));
        Restart();
        Drive("lobby");
        EXPECT_EQ(Balance(), expected) << machine << ", " << steps;
    }
}

TEST_F(SpinCycleTest, ALevelUpIsShownAfterTheCollectAndAQuietOneLetsAutoplayRun)
{
    // Set by hand, so the level-up does not depend on how much experience a spin gives.
    ProfileHelper::LastLevelUpInfo() = {
        .IsLevelUp = true, .Levels = {50}, .LevelUpReward = 1000, .IsQuietLevelUp = true};
    Drive("force 2\n hold Spin 1.3\n await machine.current_win > 0");
    // Still pending while the win is counted; it is used up by the time autoplay turns the reels
    // again.
    EXPECT_TRUE(ProfileHelper::LastLevelUpInfo().IsLevelUp);
    Drive("await machine.spinning == true\n expect machine.autoplay == true");
    EXPECT_FALSE(ProfileHelper::LastLevelUpInfo().IsLevelUp);
}

TEST_F(SpinCycleTest, AnAutomaticTestPaysAWinAtTheBetItCharged)
{
    // Kept because the mode switched on below changes the bet at the next spin.
    const std::int64_t bet = Bet();
    SpinTo("5");
    // The mode comes on while the win of 5 bets is outstanding. It is still paid at the old bet, 5
    // - 1 = 4 of them, and only the tap after the collect brings a new bet.
    Drive("switch IS_AUTO_TEST_MODE on\n switch _testPercStavka 0.00001\n tap Spin\n wait 9\n tap Spin\n wait 1.1");
    EXPECT_EQ(Balance() - m_before, 4 * bet);
    EXPECT_EQ(Bet(), bet);
    Drive("tap Spin");
    EXPECT_NE(Bet(), bet);
}

TEST_F(SpinCycleTest, ALoggedRunEndsItselfAfterOneSpinMoreThanAsked)
{
    Drive("switch IS_LOG_ENABLED on\n switch _testTotalSpins 3\n switch _timeScaleMultiplier 4\n"
          "switch _testNasobok 2\n switch _testZadelNasobok on\n hold Spin 1.3\n await machine.autoplay == false");
    const auto& logs = LevelEngineBoss::Instance().m_logs;
    ASSERT_EQ(logs.size(), 4u);
    // The win is 2 bets, so the balance goes from m_before to m_before - Bet() + 2 * Bet(), which
    // is m_before + Bet().
    EXPECT_EQ(logs[0], fmt::format("0 0 {} {} {} {} 50", m_before, Bet(), 2 * Bet(), m_before + Bet()));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SpinCycleTest, TheFastLogKeepsToItsLimitAndLeavesThePlayersCoins)
{
    // A limit of 10 yields 12 entries, and the test credit never reaches the player's balance.
    Drive("switch TestCredit 1000000\n switch MaxPocetOtocov 10\n command FastCreateLog");
    EXPECT_EQ(LevelEngineBoss::Instance().m_logs.size(), 12u);
    EXPECT_EQ(Balance(), m_before);
}

TEST_F(SpinCycleTest, TheChosenBetOutlivesTheMachineAndPricesThePaytable)
{
    const std::int64_t lowest = Bet();
    // At the lowest bet there is no way down. Two steps up and one down end on the second entry of
    // the list, index 1.
    Drive("expect not shown BetMinus\n tap BetPlus\n tap BetPlus\n tap BetMinus");
    const std::int64_t second = Bet();
    EXPECT_EQ(second, ProfileHelper::BetInfo().BetListByLevel[1]);
    EXPECT_GT(second, lowest);

    Drive("lobby\n expect not shown BackButton\n open Zozidida");
    EXPECT_EQ(Bet(), second);
    // The paytable shows coins for the selected bet: here 100 times 15,000.
    Machine().SelectBet(15'000);
    Drive("tap Info\n expect text Sevens/CoinsText == $1,500,000");
}
} // namespace
} // namespace glimmerpot
