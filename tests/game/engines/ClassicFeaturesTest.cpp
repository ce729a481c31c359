/*
 * Plays the side games of three machines through drive scripts: the walk of DiruzOravid, the chip
 * wheel of DureZuzera and the baskets of RariDodod. Such a test opens a machine, forces the draw,
 * lets the script wait or tap, and compares the win, the balance or the popups with what the rules
 * give. The basket games share a helper that repeats the spin until the feature runs. The last
 * test needs no machine and checks the order of the fruits directly.
 */
#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/miniGames/BasketGameView.hpp"
#include "game/engines/dureZuzera/DureZuzeraFeatureGame.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/MachineTest.hpp"

#include <algorithm>

namespace glimmerpot
{
class ClassicFeatures : public MachineTest
{
protected:
    static constexpr const char* BASKETS = "MiniGames/MiniGameRariDododPopup";

    /// Only half of the draws of 30 are the feature.
    void SpinUntilTheBaskets(const std::function<void()>& beforeEachSpin = [] {})
    {
        // The first spin runs in the loop's head and further ones in its step, after the body has
        // opened the machine afresh. beforeEachSpin therefore meets the screen on which the next
        // spin is played.
        for (beforeEachSpin(), Drive("force 30\n tap Spin\n wait 3"); !Machine().IsFeatureRunning();
             beforeEachSpin(), Drive("force 30\n tap Spin\n wait 3"))
            Drive("open RariDodod");
    }
};

TEST_F(ClassicFeatures, TheWalkPaysWhatTheRulesSayAndLeavesTheScreenAsItLanded)
{
    Open("DiruzOravid");
    Drive("force feature\n tap Spin\n wait 3");
    const SymbolGrid landed = Machine().Reels().Screen();
    Drive("wait 8");
    EXPECT_TRUE(AreButtonsLocked());
    Drive("within 600 shown PanelEnd\n expect text WinCreditText == \"\"\n wait 0.6\n"
          " expect text WinCreditText has $\n wait 3.4");
    EXPECT_EQ(Machine().Reels().Screen(), landed);
    const float multiplier = TotalMultiplier(Machine().Rules().Evaluate(landed));
    EXPECT_EQ(Machine()._currentWin, static_cast<std::int64_t>(multiplier) * Bet());
    EXPECT_TRUE(AreButtonsLocked());
}

TEST_F(ClassicFeatures, TheChipWheelWaitsForAPressEvenInAutoplayAndPaysTheFieldUnderThePointer)
{
    Open("DureZuzera");
    // Holding the button for 1.4 s starts autoplay; the 20 s after the wheel button appears show
    // that autoplay does not press it.
    Drive("force feature\n hold Spin 1.4\n within 60 target WheelButton\n wait 20");
    EXPECT_TRUE(AreButtonsLocked());
    const std::int64_t lines = Machine()._currentWin;
    Drive("tap WheelButton\n wait 7");
    // Each field takes 30 degrees and the sign is turned round: a rotation of -390 gives 13, and
    // 13 % 12 is field 1. A positive rotation would give a negative index.
    const int field = static_cast<int>(std::lround(-Root().Require("ChipWheel/KolesoBot").Rotation() / 30)) % 12;
    Drive("wait 3.5");
    EXPECT_EQ(Machine().GetTotalPaidOut(), lines + DureZuzeraFeatureGame::_multipliers.at(field) * Bet());
    EXPECT_TRUE(Machine()._isAutoSpin);
}

TEST_F(ClassicFeatures, TheWayIntoTheWalkOrTheWheelReadsCollectAndOffersNoGamble)
{
    for (const char* machine : {"DiruzOravid", "DureZuzera"})
    {
        Open(machine);
        Drive("force feature\n tap Spin\n wait 2.5\n expect not shown Gamble");
        // The walk's panel puts the bar away, with the button on it.
        EXPECT_EQ(Root().Require<Text>("Spin/BigText").GetText(), "COLLECT") << machine;
    }
}

TEST_F(ClassicFeatures, TheChipWheelRisesFromBelowEvenWhileTheMachinesAnimationsArePaused)
{
    Open("DureZuzera");
    Drive("force feature\n tap Spin\n within 30 shown ChipWheel");
    const Node& wheel = Root().Require("ChipWheel/Koleso");
    EXPECT_LT(wheel.LocalPosition().y, -800);
    // The pause reaches the tweens under the machine's id; the wheel must still get from below
    // -800 to 0 in half a second.
    Tweens::SetPaused(LevelEngine::TweensId, true);
    Drive("wait 0.5");
    EXPECT_EQ(wheel.LocalPosition().y, 0);
    Tweens::SetPaused(LevelEngine::TweensId, false);
}

TEST_F(ClassicFeatures, TheBasketsCannotBeClosedAndPayTheDrawnPrize)
{
    Open("RariDodod");
    SpinUntilTheBaskets();
    EXPECT_TRUE(AreButtonsLocked());
    // Back is pressed before and after a basket is tapped, and the popup has to be on top after
    // both.
    Drive(std::string("until ") + BASKETS + "\n wait 1\n back\n tap Basket11\n back");
    EXPECT_EQ(ScreenHolder::Instance().TopPopupId(), BASKETS);
    const std::int64_t before = Balance();
    const std::int64_t bet = Bet();
    Drive("lobby");
    EXPECT_EQ(Balance() - before, 30 * bet);
}

TEST_F(ClassicFeatures, TheScattersThatAnnounceTheBasketsLightTheBar)
{
    Open("RariDodod");
    const Object listener;
    bool isLit = false;
    // The panel belongs to a screen that is reopened after an attempt without the feature, so the
    // listener is added anew and the flag cleared for every spin.
    SpinUntilTheBaskets([&] {
        isLit = false;
        Root().Require<AnimationBasic>("WiningPanel").SIGNAL_ANIMATION_START.AddListener(listener, [&] {
            isLit = true;
        });
    });
    EXPECT_EQ(Machine()._totalWinMultiplier, 0);
    EXPECT_TRUE(isLit);
}

TEST_F(ClassicFeatures, BasketsThatAnotherPopupSweepsAwayStillPayOnce)
{
    Open("RariDodod");
    SpinUntilTheBaskets();
    Drive(std::string("until ") + BASKETS + "\n wait 30");
    EXPECT_EQ(Machine()._currentWin, 0);

    ScreenHolder::Instance().CloseAllPopups();
    Drive("wait 20");
    EXPECT_EQ(Machine()._currentWin, 30 * Machine()._bet);
    Drive("tap Spin\n await target BackButton");
}

TEST_F(ClassicFeatures, AQuitAmongTheBasketsKeepsThePrize)
{
    Open("RariDodod");
    SpinUntilTheBaskets();
    Drive(std::string("until ") + BASKETS);
    // Worked out before the restart: the prize must be on the balance at the login screen, with
    // the machine not opened again.
    const std::int64_t owed = Balance() + 30 * Bet();
    Drive("restart\n until LoadGame/LoadGameLogin");
    EXPECT_EQ(Balance(), owed);
}

TEST_F(ClassicFeatures, TheBasketPrizeWindowWaitsWithTheMachinesAnimations)
{
    Open("RariDodod");
    SpinUntilTheBaskets();
    // With the switch on, the baskets reach the final window without a tap.
    Drive(std::string("switch IS_AUTO_TEST_MODE on\n until ") + BASKETS + "\n within 15 shown FinalWindow");
    Tweens::SetPaused(LevelEngine::TweensId, true);
    Drive("wait 10");
    EXPECT_EQ(ScreenHolder::Instance().TopPopupId(), BASKETS);
    EXPECT_EQ(Machine()._currentWin, 0);

    Tweens::SetPaused(LevelEngine::TweensId, false);
    Drive("wait 3.1");
    EXPECT_EQ(Machine()._currentWin, 30 * Bet());
}

TEST_F(ClassicFeatures, NoOtherFruitCanCompleteBeforeTheWinner)
{
    for (int winner = 1; winner <= BasketGameView::KINDS; ++winner)
        for (int picks = 3; picks <= 11; ++picks)
        {
            const std::vector<int> fruits = BasketGameView::PrepareSymbolList(winner, picks);
            ASSERT_EQ(fruits.size(), 25u);
            EXPECT_EQ(fruits[picks - 1], winner);
            // With picks = 5 the winner's third fruit is the fifth in the list, and no other kind
            // has exactly three among those five.
            for (int kind = 1; kind <= BasketGameView::KINDS; ++kind)
                EXPECT_EQ(std::count(fruits.begin(), fruits.begin() + picks, kind) == 3, kind == winner);
        }
}
} // namespace glimmerpot
