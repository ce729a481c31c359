/*
 * Plays a spin that completes a level and checks that the reward is paid once, whatever happens to
 * the video, the popups, the autoplay or the game itself. The fixture puts the player one spin
 * short of the level and works out the balance after the bet in advance. What the balance has
 * beyond that is the gain, which the tests compare with the level's reward.
 */
#include "tests/support/MachineTest.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
class LevelUp : public MachineTest
{
protected:
    /// Opens a machine one spin short of that level. Level 12 unlocks a machine, level 11 does not.
    void Approach(int level)
    {
        // For level 12 the player is put at level 11, one point of experience below what that
        // level needs, so the next spin completes it.
        Drive(fmt::format("lobby\n set OrderingType 0\n set WelcomeBonusCollected 1\n set PlayerLevel {}\n"
                          "set ExperienceCurrentLevel {}\n set SoftCurrency 1000000000\n open Zozidida",
                          level - 1, ProfileHelper::GetExperienceNeedForNextLevel(level - 1) - 1));
        // The bet is taken off before the spin is made. Gain then equals the reward alone as long
        // as the forced spin wins nothing.
        m_afterBet = Balance() - Bet();
        m_reward = ProfileHelper::GetLevelUpRewardByPlayerLevel(level);
    }

    // Holding the button instead of tapping it starts an autoplay, which the level-up then
    // interrupts.
    void Reach(int level, std::string_view press = "tap Spin")
    {
        Approach(level);
        Drive(fmt::format("force 0\n {}\n until LevelUpPopup\n wait 1", press));
    }

    std::int64_t Gain() const { return Balance() - m_afterBet; }

    std::int64_t m_afterBet = 0;
    std::int64_t m_reward = 0;
};

TEST_F(LevelUp, AVideoPaysFourfoldOnceAndTheNewMachineCanBeTried)
{
    Reach(12);
    Drive("service ads repeat\n tap DoubleButton\n until LevelUpUnlockSlotPopup\n wait 1\n tap TryItButton\n wait 1\n"
          "expect popups == []\n expect machine.id != Zozidida\n expect machine.at_rest == true");
    EXPECT_EQ(Gain(), 4 * m_reward);
}

TEST_F(LevelUp, ClosingWhileAVideoIsPendingPaysThePlainRewardOnly)
{
    Reach(11);
    // The popup is closed with the video still pending, and the long wait gives a late answer time
    // to arrive. It must not add the fourfold reward to the plain one.
    Drive("service ads delay\n tap DoubleButton\n wait 6.5\n await target CloseButton\n tap CloseButton\n wait 40\n "
          "expect popups == []");
    EXPECT_EQ(Gain(), m_reward);
}

TEST_F(LevelUp, AFailedVideoPaysThePlainReward)
{
    Reach(11);
    Drive("service ads fail\n tap DoubleButton\n await popups == []");
    EXPECT_EQ(Gain(), m_reward);
}

TEST_F(LevelUp, TheLateCompletionLeavesAnotherMachineAlone)
{
    Reach(12);
    // The player is already in another machine when the completion comes, which must neither open
    // a popup there nor report an error.
    Drive("service ads no-fill\n back\n back\n open Books\n wait 10\n expect popups == []\n expect errors == []");
    EXPECT_EQ(Gain(), m_reward);
}

TEST_F(LevelUp, TheLateCompletionClosesEveryPopupAndAutoplayGoesOn)
{
    for (const int level : {11, 12})
    {
        Reach(level, "hold Spin 1.3");
        Drive("back\n back\n tap MenuButton\n wait 10");
        // Level 12 also brings the unlock notice, which holds the autoplay back until it is
        // closed. At level 11 nothing is left open, so the autoplay goes on by itself.
        if (level == 12)
            Drive("expect popups == [\"LevelUpUnlockSlotPopup\"]\n expect machine.autoplay == false\n back");
        Drive("expect popups == []\n wait 0.1\n expect machine.autoplay == true\n expect errors == []");
        Restart();
    }
}

TEST_F(LevelUp, ACompletionThatComesUnderAPopupWaitsUntilTheMachineIsShownAgain)
{
    // The advertisement after the reward reports its close ten seconds late, when the options cover the machine.
    Reach(11, "hold Spin 1.3");
    Drive("service ads delay\n back\n await target MenuButton\n tap MenuButton\n wait 12\n"
          "expect popups == [\"OptionsPopup\"]\n expect machine.autoplay == false\n back\n wait 0.1\n"
          "expect machine.autoplay == true\n expect errors == []");
}

TEST_F(LevelUp, TheShopEndsAnAutoplayThatWaitsForTheCompletionAndTheSpinButtonSaysSo)
{
    Reach(11, "hold Spin 1.3");
    // The button still says STOP while the autoplay waits. Opening the shop ends it for good, so
    // the completion that comes during the last wait must not start it again.
    Drive("service ads delay\n back\n await target BuyCreditsButton\n expect text BigText == STOP\n"
          "tap BuyCreditsButton\n wait 1\n back\n wait 12\n expect machine.autoplay == false\n"
          "expect text BigText == SPIN");
}

TEST_F(LevelUp, ASpinBegunBeforeTheUnlockNoticeCannotBeForfeited)
{
    Reach(12);
    // The notice appears over a spin that is already running. Leaving for the new machine would
    // give that spin up, so the button must not be offered.
    Drive("back\n back\n force 5\n tap Spin\n until LevelUpUnlockSlotPopup\n wait 1\n expect not target TryItButton");
}

TEST_F(LevelUp, AnOrderlyQuitPaysTheRewardOnceAtWhateverStage)
{
    // The quit comes during the spin, with the popup open, and after the popup has been told to
    // close. The reward must be there once after each.
    for (const char* stage : {"wait 0.5", "until LevelUpPopup", "until LevelUpPopup\n back"})
    {
        Approach(11);
        Drive(fmt::format("force 0\n tap Spin\n {}\n restart\n lobby", stage));
        EXPECT_EQ(Gain(), m_reward) << stage;
    }
}
} // namespace
} // namespace glimmerpot
