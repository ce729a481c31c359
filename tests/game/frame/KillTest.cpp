/*
 * Checks that coins won but not yet paid survive the end of the game at whatever moment it comes,
 * and are paid once. The profile holds the debt in OwedWin and OwedLevelUpReward beside the
 * balance. Some tests kill and relaunch the game and compare balances; others watch the debt while
 * machines play and expect it to be complete from the start of a spin. Driver scripts bring the
 * game to the wanted moment, and PlainPlayer plays on until a condition holds.
 */
#include "app/model/BetInfoVo.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "game/common/MachineInfo.hpp"
#include "tests/support/MachineTest.hpp"
#include "tools/drive/PlainPlayer.hpp"
#include "tools/drive/Pointer.hpp"

#include <fmt/core.h>

#include <optional>

namespace glimmerpot
{
namespace
{
class KillTest : public MachineTest
{
protected:
    /// Features played on each machine, enough for a free spin of every kind.
    static constexpr int FEATURES = 3;

    void SetUp() override { Open("Zozidida"); }

    /// The next paid spin fills the level.
    void FillLevelWith(std::string_view outcome)
    {
        const std::int64_t need = ProfileHelper::GetExperienceNeedForNextLevel(ProfileHelper::GetPlayerLevel());
        // One point is left to the next level, and a bet brings a point for each coin, so the next
        // paid spin fills it whatever the bet.
        Drive(fmt::format("set ExperienceCurrentLevel {}", need - 1));
        SpinTo(outcome);
    }

    static std::int64_t RewardOfNextLevel(int levels = 1)
    {
        // Counts upward from the level held at the time of the call, so it must be asked before
        // the play: at level 7 with two levels it adds the rewards of 8 and 9. Zero levels give 0.
        std::int64_t reward = 0;
        for (int level = 1; level <= levels; ++level)
            reward += ProfileHelper::GetLevelUpRewardByPlayerLevel(ProfileHelper::GetPlayerLevel() + level);
        return reward;
    }

    /// A bet at which the level is filled by fewer than six spins, so that its level-up gets no popup.
    static std::int64_t QuietBet()
    {
        const std::int64_t need = ProfileHelper::GetExperienceNeedForNextLevel(ProfileHelper::GetPlayerLevel());
        return need / 5;
    }

    /// What the player owns in coins, paid or owed.
    static std::int64_t Holdings()
    {
        // A payment that moves coins from a debt to the balance leaves this sum alone. It changes
        // when a bet is taken or when what is owed grows or shrinks.
        const UserProfileVo& profile = ProfileHelper::Profile();
        return profile.SoftCurrency + profile.OwedWin + profile.OwedLevelUpReward;
    }

    /// Red, once the card is there, and runs until the guess is known but not yet shown.
    void Guess() { Drive("await target RedButton\n wait 1\n tap RedButton\n wait 0.1"); }

    void GuessUntilWrong()
    {
        while (Machine()._currentWin > 0)
            Guess();
    }
};

TEST_F(KillTest, TheNextLaunchPaysWhatAKilledGameOwedAndPaysItOnce)
{
    struct Stage
    {
        const char* name;
        std::function<void()> play;
        /// What the last spin has won, in its bets.
        int win;
        /// Levels reached, whose rewards are due as well.
        int levels = 0;
    };
    const Stage stages[] = {
        {"charged in this frame", [this] { Drive("force 5\n tap Spin\n expect machine.spinning == true"); }, 5},
        {"reels turning", [this] { Drive("force 5\n tap Spin\n wait 0.5"); }, 5},
        {"big win's reels turning",
         [this] { Drive("force 20\n tap Spin\n wait 1.2\n expect machine.spinning == true"); }, 20},
        {"counted in part",
         [this] {
             SpinTo("7");
             Drive("wait 1.2\n expect machine.current_win > 0");
         },
         7},
        {"waiting",
         [this] {
             SpinTo("5");
             Drive("wait 9");
         },
         5},
        {"being collected",
         [this] {
             SpinTo("5");
             Drive("wait 9\n tap Spin\n wait 0.5");
         },
         5},
        {"behind its popup",
         [this] {
             SpinTo("20");
             Drive("until MegaWinPopup");
         },
         20},
        {"doubled",
         [this] {
             SpinTo("5");
             // The next stage guesses until it is wrong, so it depends on this switch being off
             // again by then.
             Drive("switch RISK_ALWAYS_WIN on\n wait 9\n tap Gamble");
             Guess();
         },
         10},
        {"gambled away",
         [this] {
             SpinTo("5");
             Drive("wait 9\n tap Gamble");
             GuessUntilWrong();
         },
         0},
        {"level-up behind a win",
         [this] {
             FillLevelWith("5");
             Drive("wait 9");
         },
         5, 1},
        {"level-up in its popup",
         [this] {
             FillLevelWith("0");
             Drive("until LevelUpPopup");
         },
         0, 1},
        {"quiet level-up on its way",
         [this] {
             // Only the first level-up of a run has a popup whatever its pace.
             Drive("service ads no-fill");
             FillLevelWith("0");
             Drive("until LevelUpPopup\n wait 2\n tap CloseButton\n wait 2\n expect popups == []");
             // The bet is chosen after the first level-up, because it is derived from what the new
             // level needs.
             Machine().SelectBet(QuietBet());
             FillLevelWith("0");
             Drive("wait 0.4\n expect shown LevelUpInfo\n expect popups == []");
         },
         0, 2},
    };
    for (const Stage& stage : stages)
    {
        SCOPED_TRACE(stage.name);
        const std::int64_t before = Balance() + RewardOfNextLevel(stage.levels);
        // The growth of the experience total stands for the coins bet, which also covers the stage
        // that spins twice at different bets. With 1000 coins, a bet of 20 and a win of 5 bets,
        // 1000 - 20 + 100 = 1080 is expected. Setting ExperienceCurrentLevel does not touch this
        // total.
        const std::int64_t betsBefore = ProfileHelper::Profile().ExperienceTotal;
        stage.play();
        // Every coin bet is a point of experience.
        const std::int64_t expected =
            before - (ProfileHelper::Profile().ExperienceTotal - betsBefore) + stage.win * Bet();

        KillAndRestart();
        Drive("lobby");
        EXPECT_EQ(Balance(), expected);
        // The save that carries the payment clears the debt, and a kill before it finds both as they were.
        Drive(
            "wait 1.1\n restart killed\n lobby\n expect profile.OwedWin == 0\n expect profile.OwedLevelUpReward == 0");
        // A debt that outlived its payment would be paid a second time at this launch or the next,
        // and the balance would exceed the same expected sum.
        EXPECT_EQ(Balance(), expected);
        KillAndRestart();
        Drive("lobby");
        EXPECT_EQ(Balance(), expected);
        Open("Zozidida");
    }
}
TEST_F(KillTest, EveryMachineOwesFromTheChargeOnWhatItsScreenWillPay)
{
    for (const MachineInfo& machine : MACHINES)
    {
        SCOPED_TRACE(machine.Name());
        Open(machine.Name());
        for (const char* outcome : {"4", "20", "", "", "", ""})
        {
            SCOPED_TRACE(outcome);
            const std::int64_t balance = Balance();
            Drive(*outcome ? fmt::format("force {}\n tap Spin", outcome) : "tap Spin");
            // Checked right after the tap, with no wait: the bet is gone already, and the debt
            // read next must be complete while the reels still turn.
            ASSERT_EQ(Balance(), balance - Bet());
            const std::int64_t owed = ProfileHelper::Profile().OwedWin;
            const std::int64_t paid = Machine().GetTotalPaidOut();
            Drive("await machine.spinning == false");
            // Asked before Settle, which plays a feature to its end. The free spins would add
            // their own wins to the payout, so such a round is not compared with the debt of its
            // paid spin.
            const bool isFeature = Machine().IsFeatureRunning();
            PlainPlayer(m_driver).Settle();
            if (!isFeature)
            {
                EXPECT_EQ(Machine().GetTotalPaidOut() - paid, owed);
            }
        }
    }
}

TEST_F(KillTest, EveryFreeSpinIsOwedFromItsStartAndNothingChangesWhatIsOwedUntilTheNext)
{
    struct Case
    {
        const char* machine;
        /// Lucky's bar takes the prize of the pinned scatters as its feature begins, before the first free spin.
        bool fromTheCharge;
    };
    for (const auto& [machine, fromTheCharge] :
         {Case{"Books", true}, {"Tigers", true}, {"Hunters", true}, {"DiruzOravid", true}, {"Lucky", false}})
    {
        Open(machine);
        for (int feature = 0; feature < FEATURES; ++feature)
        {
            SCOPED_TRACE(fmt::format("{}, feature {}", machine, feature));
            PlainPlayer(m_driver).PlayUntil([] { return Pointer::FindTarget("Spin").has_value(); });
            Drive("force feature\n tap Spin");
            // Stays empty until there is a sum to hold on to. Where the debt is complete from the
            // charge it is filled at once; for Lucky the first free spin fills it, and changes
            // before that are not judged.
            std::optional<std::int64_t> sinceTheLastStart;
            if (fromTheCharge)
                sinceTheLastStart = Holdings();
            int freeSpins = 0;
            bool sawFeature = false;
            // The paid spin is already turning, so starting from true keeps it from being counted
            // as a free spin.
            bool wasSpinning = true;
            std::int64_t lastTotal = Machine()._totalWin;
            PlainPlayer(m_driver).PlayUntil([&] {
                // A spin of Hunters that its screen respins is evaluated, and respun, in the frame it stops.
                const bool isNewSpin = Machine().IsSpinning() && (!wasSpinning || Machine()._totalWin != lastTotal);
                wasSpinning = Machine().IsSpinning();
                lastTotal = Machine()._totalWin;
                sawFeature |= Machine().IsFeatureRunning();
                if (isNewSpin)
                {
                    sinceTheLastStart = Holdings();
                    ++freeSpins;
                }
                else if (sinceTheLastStart && Holdings() != *sinceTheLastStart)
                {
                    ADD_FAILURE() << "free spin " << freeSpins << " owed " << *sinceTheLastStart << ", then "
                                  << Holdings();
                    // Taking the new sum as the reference reports a change once instead of at
                    // every later poll.
                    sinceTheLastStart = Holdings();
                }
                return Machine().IsAtRest();
            });
            // Without a feature there would be no free spins to watch, and the loop could pass for
            // nothing.
            EXPECT_TRUE(sawFeature);
        }
    }
}

TEST_F(KillTest, AFreeSpinInFlightPaysWhatItsScreenShowsAtAQuitOrAKill)
{
    const auto playToTheSecondWinningFreeSpin = [](Driver& driver) {
        driver.RunScript("lobby\n set PlayerLevel 50\n set SoftCurrency 100000000000\n open Books\n force feature\n "
                         "tap Spin\n await machine.spinning == false\n force 5");
        PlainPlayer(driver).PlayUntil([] { return Machine().IsSpinning() && Machine()._currentWin > 0; });
        driver.Run("wait 0.5");
        EXPECT_TRUE(Machine().IsFeatureRunning() && Machine().IsSpinning());
    };
    // The same play on a fresh game of the same seed, until the spin in flight has been shown to its end.
    m_driver.End(Driver::Ending::Orderly);
    std::int64_t expected = 0;
    {
        // Machine() and Balance() take no driver and speak of the game that is running, so the
        // fixture's game is ended first. The block closes the twin before the games below are
        // launched.
        Driver twin(LaunchOptions{});
        playToTheSecondWinningFreeSpin(twin);
        twin.RunScript("await machine.spinning == false");
        // Playing on to the next spin, or to the end of the feature, lets what follows the stopped
        // reels be counted too. The win still waiting in the bar is added to the balance, since a
        // relaunch pays it out.
        PlainPlayer(twin).PlayUntil([] { return Machine().IsSpinning() || !Machine().IsFeatureRunning(); });
        expected = Balance() + Machine()._currentWin;
    }
    for (const char* ending : {"restart", "restart killed"})
    {
        SCOPED_TRACE(ending);
        Driver driver(LaunchOptions{});
        playToTheSecondWinningFreeSpin(driver);
        driver.RunScript(fmt::format("{}\n lobby", ending));
        EXPECT_EQ(Balance(), expected);
    }
    // The fixture's own game was ended above and is launched again, so that the driver has one
    // when the test is over.
    m_driver.Launch();
}

TEST_F(KillTest, WhatAVideoAddsToABigWinOfAFreeSpinIsOwedBesideTheExpansionStillToCome)
{
    Open("Books");
    const auto isCelebrating = [] {
        return ScreenHolder::Instance().IsPopupOpen("MegaWinPopup") ||
               ScreenHolder::Instance().IsPopupOpen("BigWinPopup");
    };
    int doubled = 0;
    for (int feature = 0; feature < 2; ++feature)
    {
        PlainPlayer(m_driver).PlayUntil([] { return Pointer::FindTarget("Spin").has_value(); });
        Drive("force feature\n tap Spin\n await machine.spinning == false");
        std::optional<std::int64_t> sinceTheCollect;
        while (!Machine().IsAtRest())
        {
            PlainPlayer(m_driver).PlayUntil([&] {
                if (sinceTheCollect && !Machine().IsSpinning() && Holdings() != *sinceTheCollect)
                    ADD_FAILURE() << "feature " << feature << " owed " << *sinceTheCollect << ", then " << Holdings();
                // A new spin may change the sum, so its start drops the reference. A change just
                // reported drops it as well and is not reported again. With no reference, value_or
                // compares the sum with itself.
                if (Machine().IsSpinning() || Holdings() != sinceTheCollect.value_or(Holdings()))
                    sinceTheCollect.reset();
                return Pointer::FindTarget("DoubleButton") || Machine().IsAtRest() ||
                       (Machine().IsFeatureRunning() && Machine().AwaitsPress() && Pointer::FindTarget("Spin"));
            });
            // The wait also ends when a free spin awaits its press. Forcing a win of 20 there
            // brings up the next popup with a video to take.
            if (!Pointer::FindTarget("DoubleButton"))
            {
                // Every free spin a big win.
                if (!Machine().IsAtRest())
                    Drive("force 20\n tap Spin");
                continue;
            }
            Drive("tap DoubleButton");
            m_driver.WaitFor([&] { return !isCelebrating(); });
            // Taken once the popup has gone, so the sum includes what the video added. From here
            // to the next spin the expansion may be shown and counted, but it must already be part
            // of the debt.
            sinceTheCollect = Holdings();
            ++doubled;
        }
    }
    // If no video had been offered, none of the comparisons above would have run.
    EXPECT_GT(doubled, 0);
}
} // namespace
} // namespace glimmerpot
