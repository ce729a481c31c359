/*
 * Plays the free spins of Lucky and the bonus games and jackpot of Tigers through to the pay-out,
 * with one test that draws Lucky's free-spin plans without a machine. The outcome is prepared by
 * forcing a feature, by putting chosen screens in play or by setting the profile's jackpot and eye
 * counters; balance, wins and profile are then compared with the rules. Three jackpot tests share
 * a helper that returns once the reels stop, with the jackpot won but not yet paid, so that each
 * can break off at its own moment.
 */
#include "app/model/user/UserProfileVo.hpp"
#include "game/engines/lucky/LuckyFreeSpins.hpp"
#include "game/engines/lucky/rules/LuckyRules.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"
#include "platform/core/RandomSource.hpp"
#include "tests/support/MachineTest.hpp"
#include "tests/support/ScreenStore.hpp"
#include "tools/drive/PlainPlayer.hpp"

#include <fmt/core.h>

#include <limits>

namespace glimmerpot
{
using LuckyAndTigers = MachineTest;

namespace
{
/// Lands the eye that wins the jackpot on a screen without line wins, so that the jackpot is all that the spin pays,
/// and stops when the reels do. Returns the jackpot.
std::int64_t SpinToAJackpotAlone(Driver& driver)
{
    for (int attempt = 0; attempt < 30; ++attempt)
    {
        // With 19 eyes counted and the next one due, this spin brings the twentieth, which wins.
        // The three values are set again on every attempt, because an attempt that is played to
        // its end may have used them up.
        driver.RunScript("set TigersJackpotCounter 19\n set TigersJackpot 50000\n set TigersEyeNextCounter 1\n"
                         "tap Spin\n await machine.spinning == false");
        // The jackpot returned is read from the profile, since the spin itself has added its share
        // to the 50000.
        if (LevelEngine::Instance()._totalWin == 0 && !LevelEngine::Instance().IsFeatureRunning())
            return ProfileHelper::Profile().TigersJackpot;
        PlainPlayer(driver).Settle();
    }
    ADD_FAILURE() << "no eye without line wins";
    return 0;
}
} // namespace

TEST(LuckyFreeSpins, ScattersLandOnFreePlacesAndReachTheTarget)
{
    RandomSource random(5);
    // Pairs of the number of free spins and the least scatters that must be pinned when they are
    // over.
    for (const auto& [spins, least] : {std::pair{10, 11}, {15, 13}, {20, 15}})
        for (int game = 0; game < 200; ++game)
        {
            SymbolGrid pinned(5, 4);
            // The loop has no step of its own: SpinsLeft has to fall as the plan hands out its
            // screens.
            for (LuckyFreeSpins plan(spins, random); plan.SpinsLeft() > 0;)
            {
                const SymbolGrid screen(5, 4, plan.GetFeatureGameWinPrototype(pinned, random)->SymbolTypes);
                // Places go reel by reel, four rows each: place 13 is reel 3, row 1.
                for (int place = 0; place < 20; ++place)
                    if (const CellPosition cell{place / 4, place % 4}; screen[cell] == LuckySymbols::Scatter)
                    {
                        // The exchange pins the cell and returns what was there. It must be 0, so
                        // a scatter that the plan puts on an already pinned cell ends the test.
                        ASSERT_EQ(std::exchange(pinned[cell], LuckySymbols::Scatter), 0);
                    }
            }
            ASSERT_GE(pinned.Count(LuckySymbols::Scatter), least);
        }
}

TEST_F(LuckyAndTigers, LuckyPaysOnePrizeByThePinnedScattersAndAutoplayGoesOn)
{
    Open("Lucky");
    Drive("force feature\n hold Spin 1.4\n within 60 shown FeatureSpinsWindow\n within 300 shown FinalWinWindow");
    EXPECT_TRUE(AreButtonsLocked());
    const std::int64_t before = Balance();
    ASSERT_FALSE(Machine().Wins().empty());
    // Copied while the window stands, since autoplay goes on afterwards and the list belongs to
    // the machine.
    const WinLineVo prize = Machine().Wins().back();
    Drive("await not shown FinalWinWindow");
    const int scatters = Machine().Reels().Screen().Count(LuckySymbols::Scatter);
    EXPECT_EQ(Balance() - before, static_cast<std::int64_t>(LuckyRules::Get().ScatterPrize(scatters)) * Bet());
    // The prize stands last in the spin's wins as one scatter win of all pinned scatters.
    EXPECT_EQ(prize._lineNumber, LuckyRules::LINE_NUMBER_SCATTER);
    EXPECT_EQ(prize._items.Count(), scatters);
    EXPECT_EQ(prize._betWinMultiplier, LuckyRules::Get().ScatterPrize(scatters));
    EXPECT_TRUE(Machine()._isAutoSpin);
    Drive("expect popups == []");
}

TEST_F(LuckyAndTigers, LuckysTriggerOffersItsLineWinUntilTheFreeSpinsBegin)
{
    Open("Lucky");
    // Three scatters on the top row, and five of a kind on the next.
    constexpr std::string_view TRIGGER = "A1A2A/11111/34567/56781";
    // The same screen fills both lists, so the trigger lands whichever of them the spin draws
    // from.
    const ScreenStoreInPlay trigger(MachineId::Lucky, {{TRIGGER}, {TRIGGER, 0.4f}});
    Drive("tap Spin\n await machine.spinning == false\n expect text BigText == COLLECT\n expect shown Gamble");
    Drive("within 10 shown FeatureSpinsWindow\n await not shown FeatureSpinsWindow\n expect not shown Gamble");
}

TEST_F(LuckyAndTigers, LuckysTriggerKeepsItsLineWinThroughTheFreeSpins)
{
    Open("Lucky");
    constexpr std::string_view TRIGGER = "A1A2A/11111/34567/56781";
    const ScreenStoreInPlay trigger(MachineId::Lucky, {{TRIGGER}, {TRIGGER, 0.4f}});
    Drive("tap Spin\n within 10 shown FeatureSpinsWindow");
    // The line win is already counted when the window opens but reaches the balance together with
    // the scatter prize, in one pay-out.
    const std::int64_t lineWin = Machine()._currentWin;
    EXPECT_GT(lineWin, 0);

    const std::int64_t before = Balance();
    const std::int64_t paid = PlayToPayOut([](const SymbolGrid&) {});
    const int scatters = Machine().Reels().Screen().Count(LuckySymbols::Scatter);
    EXPECT_EQ(paid, lineWin + static_cast<std::int64_t>(LuckyRules::Get().ScatterPrize(scatters)) * Bet());
    EXPECT_EQ(Balance(), before + paid);
}

TEST_F(LuckyAndTigers, EachTigersGamePlaysItsSpinsFreeAndPaysWhatTheScreensShow)
{
    Open("Tigers");
    const TigersRules& rules = TigersRules::Get();
    for (const TigersRules::BonusGame& game : TigersRules::BONUS_GAMES)
    {
        Drive(fmt::format("force feature\n tap Spin\n within 60 target FeatureGameStartButton{0}\n"
                          "tap FeatureGameStartButton{0}",
                          game.spins));
        const std::int64_t balance = Balance();
        std::int64_t won = Machine()._currentWin;
        for (int left = game.spins; left > 0; --left)
        {
            ASSERT_TRUE(m_driver.WaitFor([] { return Machine().AwaitsPress(); }));
            EXPECT_TRUE(AreButtonsLocked());
            Drive("tap Spin");
            ASSERT_TRUE(m_driver.WaitFor([] { return !Machine().IsSpinning(); }));
            const SymbolGrid screen = Machine().Reels().Screen();
            EXPECT_EQ(TigersRules::WildTigerCells(screen, game).Count(), 0);
            const WinList wins = rules.EvaluateBonusSpin(screen);
            // Doubling before the cast keeps half multipliers: 2.5 at a bet of 100 is 5 * 100 / 2
            // = 250, where casting 2.5 itself would give 200.
            won += static_cast<std::int64_t>(TotalMultiplier(wins) * 2) * Bet() / 2;
            // A bonus win adds the game's spins on top of the loop's own step: with 3 left in a
            // game of 5, left becomes 8 and then 7.
            left += FindWin(wins, TigersRules::LINE_NUMBER_BONUS) ? game.spins : 0;
        }
        Drive("await shown FeatureGameEndWindow\n open Tigers");
        EXPECT_EQ(Balance(), balance + won);
    }
}

TEST_F(LuckyAndTigers, BonusSymbolsKeepAddingSpinsAfterTheTenthGame)
{
    // Lists in which every screen, won or lost, shows three bonus symbols and no line win.
    constexpr std::string_view THREE_BONUSES = "1A234/24A13/312A4";
    Open("Tigers");
    const ScreenStoreInPlay spoiled(MachineId::Tigers, {{THREE_BONUSES}, {THREE_BONUSES, 1}});

    Drive("tap Spin\n within 60 target FeatureGameStartButton5\n tap FeatureGameStartButton5");
    // Sixty screens are twelve times the game's five spins, so they are reached only if the bonus
    // symbols keep adding more.
    EXPECT_TRUE(
        PlayScreens(5 * 12, [](const SymbolGrid& screen) { EXPECT_EQ(screen.Count(TigersSymbols::Bonus), 3); }));
}

TEST_F(LuckyAndTigers, TheTwentiethEyePaysATenthOfTheBetsAndStartsOver)
{
    Open("Tigers");
    // The next eye is the nineteenth, so it is counted but wins no jackpot, and the countdown
    // starts again at 7 or more.
    Drive("set TigersJackpotCounter 18\n set TigersEyeNextCounter 1");
    EXPECT_EQ(Play("1")["win"], Bet());
    EXPECT_EQ(ProfileHelper::Profile().TigersJackpotCounter, 19);
    EXPECT_GE(ProfileHelper::Profile().TigersEyeNextCounter, 7);

    Drive("set TigersEyeNextCounter 1");
    // The jackpot holds a tenth of each of the two bets. The division is done per spin and drops
    // the remainder: a bet of 25 would give 2 + 2, not 5.
    EXPECT_EQ(Play("1")["win"], Bet() + 2 * (Bet() / 10));
    Drive("expect profile.TigersJackpot == 0\n expect profile.TigersJackpotCounter == 0");
    // An empty jackpot shows no amount on the panel rather than "$0".
    Drive("wait 1\n expect text JackpotText == \"\"");
}

TEST_F(LuckyAndTigers, AnEyeCountdownTamperedBelowZeroIsDueAtOnce)
{
    Open("Tigers");
    // The smallest int is the edge case: taking one from it would overflow.
    for (const int stored : {-1, std::numeric_limits<int>::min()})
    {
        const int eyes = ProfileHelper::Profile().TigersJackpotCounter;
        Drive(fmt::format("set TigersEyeNextCounter {}", stored));
        Play("1");
        EXPECT_EQ(ProfileHelper::Profile().TigersJackpotCounter, eyes + 1) << stored;
        EXPECT_GE(ProfileHelper::Profile().TigersEyeNextCounter, 7) << stored;
        EXPECT_LE(ProfileHelper::Profile().TigersEyeNextCounter, 11) << stored;
    }
}

TEST_F(LuckyAndTigers, TheMachineMayBeLeftWhileItsJackpotIsWonAndLeavingPaysItOnce)
{
    // Seconds after the reels stop, or after the jackpot window has begun to open: the eye is counted at 0.2 s, the
    // window opens 2.8 s after the stop, counts from 0.5 s to 1.5 s and pays at 4 s.
    struct Moment
    {
        bool inWindow;
        double seconds;
    };
    // Before and after the eye is counted, then before, during and after the counting in the
    // window, the last just ahead of the pay at 4 s.
    const Moment MOMENTS[] = {{false, 0.1}, {false, 1}, {true, 0.2}, {true, 1}, {true, 3.8}};
    // Each pair is a way out and a script for what follows: a check that the menu has come or,
    // when the game was restarted, the way to the lobby.
    const std::pair<const char*, const char*> LEAVINGS[] = {{"tap BackButton", "expect screen == MainMenuScreen"},
                                                            {"back", "expect screen == MainMenuScreen"},
                                                            {"tap MenuButton\n restart", "lobby"},
                                                            {"restart", "lobby"}};
    for (const auto& [leaving, after] : LEAVINGS)
        for (const auto& [inWindow, seconds] : MOMENTS)
        {
            const std::string moment = fmt::format("{} after {}, {} s", leaving, inWindow ? "window" : "stop", seconds);
            Open("Tigers");
            const std::int64_t jackpot = SpinToAJackpotAlone(m_driver);
            const std::int64_t balance = Balance();
            Drive(inWindow ? "await shown TigerEyeJackpotWindow" : "wait 0");
            Drive(fmt::format("wait {}", seconds));
            Drive("expect target BackButton\n expect target MenuButton");
            Drive(leaving);
            Drive(after);
            // Seven seconds outlast the 4 s after which the window pays, so a second payment would
            // show in the balance.
            Drive("wait 7");
            EXPECT_EQ(Balance(), balance + jackpot) << moment;
            EXPECT_EQ(ProfileHelper::Profile().TigersJackpot, 0) << moment;
            EXPECT_EQ(ProfileHelper::Profile().TigersJackpotCounter, 0) << moment;
        }
}

TEST_F(LuckyAndTigers, AJackpotWindowThatTheMenuInterruptsPaysOnceWhenItGoesOn)
{
    Open("Tigers");
    const std::int64_t jackpot = SpinToAJackpotAlone(m_driver);
    const std::int64_t balance = Balance();
    // The menu comes 1 s into the window and stays for 5 s, longer than the 3 s then left until
    // the pay; 7 s more let the window finish.
    Drive("await shown TigerEyeJackpotWindow\n wait 1\n tap MenuButton\n wait 5\n back\n wait 7");
    Drive("expect screen == LevelScreen\n expect not shown TigerEyeJackpotWindow\n lobby");
    EXPECT_EQ(Balance(), balance + jackpot);
    EXPECT_EQ(ProfileHelper::Profile().TigersJackpot, 0);
}

TEST_F(LuckyAndTigers, AKillDuringTheJackpotWindowLeavesTheJackpotForTheNextEye)
{
    Open("Tigers");
    const std::int64_t jackpot = SpinToAJackpotAlone(m_driver);
    Drive("await shown TigerEyeJackpotWindow\n wait 1");
    KillAndRestart();
    Open("Tigers");
    EXPECT_EQ(ProfileHelper::Profile().TigersJackpot, jackpot);
    Drive("set TigersEyeNextCounter 1");
    // The line win of one bet, the jackpot kept through the kill, and the tenth that this spin
    // adds.
    EXPECT_EQ(Play("1")["win"], Bet() + jackpot + Bet() / 10);
    EXPECT_EQ(ProfileHelper::Profile().TigersJackpot, 0);
}
} // namespace glimmerpot
