#include "app/model/user/UserProfileVo.hpp"
#include "game/engines/lucky/LuckyFreeSpins.hpp"
#include "game/engines/lucky/rules/LuckyRules.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"
#include "game/engines/tigers/TigersBonusSpins.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"
#include "platform/core/RandomSource.hpp"
#include "tests/support/MachineTest.hpp"
#include "tests/support/ScreenStore.hpp"

#include <fmt/core.h>

#include <limits>

namespace glimmerpot
{
using LuckyAndTigers = MachineTest;

TEST(LuckyFreeSpins, ScattersLandOnFreePlacesAndReachTheTarget)
{
    RandomSource random(5);
    for (const auto& [spins, least] : {std::pair{10, 11}, {15, 13}, {20, 15}})
        for (int game = 0; game < 200; ++game)
        {
            SymbolGrid pinned(5, 4);
            for (LuckyFreeSpins plan(spins, random); plan.SpinsLeft() > 0;)
            {
                const SymbolGrid screen(5, 4, plan.GetFeatureGameWinPrototype(pinned, random)->SymbolTypes);
                for (int place = 0; place < 20; ++place)
                    if (const CellPosition cell{place / 4, place % 4}; screen[cell] == LuckySymbols::Scatter)
                    {
                        ASSERT_EQ(std::exchange(pinned[cell], LuckySymbols::Scatter), 0);
                    }
            }
            ASSERT_GE(pinned.Count(LuckySymbols::Scatter), least);
        }
}

TEST_F(LuckyAndTigers, LuckyPaysOnePrizeByThePinnedScattersAndAutoplayGoesOn)
{
    Open("Lucky");
    Drive("force feature\n hold Spin 1.4\n within 60 shown FeatureSpinsWindow\n within 300 shown PanelEnd");
    EXPECT_TRUE(AreButtonsLocked());
    const std::int64_t before = Balance();
    Drive("await not shown PanelEnd");
    const int scatters = Machine().Reels().Screen().Count(LuckySymbols::Scatter);
    EXPECT_EQ(Balance() - before, static_cast<std::int64_t>(LuckyRules::Get().ScatterPrize(scatters)) * Bet());
    EXPECT_TRUE(Machine()._isAutoSpin);
    Drive("expect popups == []");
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
            won += static_cast<std::int64_t>(TotalMultiplier(wins) * 2) * Bet() / 2;
            left += FindWin(wins, TigersRules::LINE_NUMBER_BONUS) ? game.spins : 0;
        }
        Drive("await shown PanelEnd\n open Tigers");
        EXPECT_EQ(Balance(), balance + won);
    }
}

TEST_F(LuckyAndTigers, BonusSymbolsOnEveryScreenEndTheTigersGameAfterItsLastSpins)
{
    // A spoiled pair of lists in which every screen, won or lost, shows three bonus symbols and no line win.
    constexpr std::string_view THREE_BONUSES = "1A234/24A13/312A4";
    Open("Tigers");
    const ScreenStoreInPlay spoiled(MachineId::Tigers, {{THREE_BONUSES}, {THREE_BONUSES, 1}});

    Drive("tap Spin\n within 60 target FeatureGameStartButton5\n tap FeatureGameStartButton5");
    int spins = 0;
    PlayToPayOut([&](const SymbolGrid& screen) {
        EXPECT_EQ(screen.Count(TigersSymbols::Bonus), 3);
        ++spins;
    });
    EXPECT_EQ(spins, 5 * TigersBonusSpins::MOST_GAMES);
}

TEST_F(LuckyAndTigers, TheTwentiethEyePaysATenthOfTheBetsAndStartsOver)
{
    Open("Tigers");
    Drive("set TigersJackpotCounter 18\n set TigersEyeNextCounter 1");
    EXPECT_EQ(Play("1")["win"], Bet());
    EXPECT_EQ(ProfileHelper::Profile().TigersJackpotCounter, 19);
    EXPECT_GE(ProfileHelper::Profile().TigersEyeNextCounter, 7);

    Drive("set TigersEyeNextCounter 1");
    EXPECT_EQ(Play("1")["win"], Bet() + 2 * (Bet() / 10));
    Drive("expect profile.TigersJackpot == 0\n expect profile.TigersJackpotCounter == 0");
    // An empty jackpot shows no amount on the panel rather than "$0".
    Drive("wait 1\n expect text JackpotText == \"\"");
}

TEST_F(LuckyAndTigers, AnEyeCountdownTamperedBelowZeroIsDueAtOnce)
{
    Open("Tigers");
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
} // namespace glimmerpot
