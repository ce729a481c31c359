/*
 * Checks what the Hunters bonus game pays, when its wins may be collected or gambled, and how its
 * wins and respins are chosen. The machine tests play a game through the driver and value its
 * screens by the rules. The others call HuntersBonusGame directly on small stores:
 * VyGenerujBonusGamesList must run before TakeSpin deals the ten spins, and EarnsRespin judges a
 * screen against the ones it was given before.
 */
#include "game/LevelEngineBoss.hpp"
#include "game/common/Coins.hpp"
#include "game/components/OutcomeStore.hpp"
#include "game/engines/hunters/HuntersBonusGame.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/MachineTest.hpp"
#include "tests/support/ScreenStore.hpp"
#include "tools/drive/PlainPlayer.hpp"

namespace glimmerpot
{
namespace
{
WinList WinsOf(std::string_view screen)
{
    return HuntersRules::Get().Evaluate(ScreenFromText(screen));
}

class HuntersTest : public MachineTest
{
protected:
    void SetUp() override { Open("Hunters"); }

    /// Plays the bonus game under way, and expects ten spins for each opening and only the last screen of each paid.
    /// `afterSpin` is told each spin's number, from 0 for the paid one.
    void ExpectBonusPays(const std::function<void(int)>& afterSpin = [](int) {})
    {
        const std::int64_t charged = Balance();
        std::int64_t worth = 0;
        int spins = 0;
        int openings = 0;
        PlayToPayOut([&](const SymbolGrid& screen) {
            worth += TotalWin(HuntersRules::Get().Evaluate(screen), Bet());
            openings += screen.Count(HuntersSymbols::Scatter) >= 3 ? 1 : 0;
            afterSpin(spins++);
        });
        // A game that won nothing would pass the balance check without testing it.
        EXPECT_GT(worth, 0);
        EXPECT_EQ(Balance(), charged + worth);
        EXPECT_EQ(spins, 1 + 10 * openings);
    }

    // The symbols are copied by value, so a change made to a stored screen during play shows when
    // the lists are compared again.
    static std::vector<std::vector<int>> Losses()
    {
        std::vector<std::vector<int>> screens;
        for (const auto& loss : OutcomeStore().Lists(MachineId::Hunters).losses)
            screens.push_back(loss->SymbolTypes);
        return screens;
    }
};

TEST_F(HuntersTest, AutoplayRunsThroughABigBonusAndLeavesTheLossesAsTheyWere)
{
    const auto losses = Losses();
    Drive("force -300");
    Machine().StartAutoSpin();
    ExpectBonusPays();
    EXPECT_TRUE(Losses() == losses);
    Drive("await machine.spinning == true\n expect machine.feature == false\n expect machine.autoplay == true");
}

TEST_F(HuntersTest, ByHandScattersOnTheLastSpinAddTenMore)
{
    Drive("force -40\n tap Spin");
    ExpectBonusPays([](int spin) { LevelEngineBoss::Instance()._testZadelFeatureGame = spin == 9; });
}

TEST_F(HuntersTest, ScattersKeepOpeningTheGameAfterTheTenthOpening)
{
    // Scatters on the paid spin and on the first eleven free ones.
    Drive("force -40\n tap Spin");
    int spins = 0;
    ExpectBonusPays([&](int spin) {
        // Set after screens 0 to 10, the flag holds for free spins 1 to 11. With the paid spin
        // that makes twelve openings and 121 spins; further scatters may turn up by chance, so the
        // check below sets no upper limit.
        LevelEngineBoss::Instance()._testZadelFeatureGame = spin < 11;
        spins = spin + 1;
    });
    EXPECT_GE(spins, 1 + 10 * 12);
}

TEST_F(HuntersTest, TheOpeningSpinOffersItsWinUntilTheStartWindowCloses)
{
    // Three kings on the middle line, and three scatters.
    constexpr std::string_view OPENING = "1C3C6/55512/23C47";
    const ScreenStoreInPlay opening(MachineId::Hunters, {{OPENING}, {OPENING, 1}});
    Drive("tap Spin\n await machine.spinning == false\n expect text BigText == COLLECT\n expect shown Gamble");
    Drive("within 10 shown PanelStart\n await not shown PanelStart\n expect not shown Gamble");
}

TEST_F(HuntersTest, TheBonusSpinsOfferNothingUntilTheFinalWindowHasClosed)
{
    // An opening without a line win, whose bonus spins win.
    Drive("force -300\n tap Spin\n within 60 shown PanelStart\n await not shown PanelStart");
    const Node& gamble = Root().Require("Gamble");
    const Text& face = Root().Require<Text>("BigText");
    bool offered = false;
    PlainPlayer(m_driver).PlayUntil([&] {
        // Gathered over the polls, so an offer that appears and vanishes again before the final
        // window still counts.
        offered |= gamble.IsActive() || face.GetText() == "COLLECT";
        return Root().Require("PanelEnd").IsActiveInHierarchy();
    });
    EXPECT_GT(Machine()._currentWin, 0);
    EXPECT_FALSE(offered);

    Drive("await not shown PanelEnd\n expect text BigText == COLLECT\n expect shown Gamble");
}

TEST_F(HuntersTest, WinningCellsOutlastTheRespinUnderThem)
{
    Drive("force -300\n tap Spin\n within 60 shown PanelStart\n await target Spin");
    // The forced multiplier is switched off while the chain holds the winning cells, so that it is
    // not imposed on the respin too.
    Drive("force 2\n tap Spin\n await shown Chain\n switch _testZadelNasobok off");
    const SymbolGrid before = Machine().Reels().Screen();
    Drive("within 60 machine.spinning == false");

    const SymbolGrid after = Machine().Reels().Screen();
    const WinList wins = HuntersRules::Get().Evaluate(before);
    ASSERT_FALSE(wins.empty());
    // Without a respin the cells would match below and prove nothing.
    EXPECT_NE(after, before);
    for (const WinLineVo& win : wins)
        for (const CellPosition cell : win._items)
            EXPECT_EQ(after[cell], before[cell]);
    // One of the ten spins is used up: the respin costs none.
    Drive("expect not shown Chain\n expect text Counter/Spins == 9");
}

using HuntersBonusGameTest = EngineTest;

constexpr std::string_view QUIET_LOSS = "12345/34567/56789";
/// Three kings on the middle line, and nothing else.
constexpr std::string_view KINGS = "12346/55512/23467";

TEST_F(HuntersBonusGameTest, TheSizeChoosesTheWinsUntilItIsReached)
{
    WinPrototypes store = MakeScreenStore(MachineId::Hunters, {{QUIET_LOSS}, {KINGS, 1}, {KINGS, 10}});
    WinPrototypes onlyLosses = MakeScreenStore(MachineId::Hunters, {{QUIET_LOSS}});
    const struct
    {
        WinPrototypes& store;
        // With wins of 1 and 10 in the store, size 20 yields two wins of 1 and size 21 a third.
        // Size 200 yields two wins of 10, and 200.5 a third. A size already won yields none, and a
        // store without wins still deals ten losses.
        float size;
        float won;
        float total;
    } cases[] = {{store, 20, 0, 2},    {store, 21, 0, 3}, {store, 200, 199, 20}, {store, 200.5f, 0, 30},
                 {store, 200, 200, 0}, {store, 0, 0, 0},  {onlyLosses, 20, 0, 0}};
    for (const auto& each : cases)
    {
        HuntersBonusGame game(each.size);
        game.VyGenerujBonusGamesList(each.store);
        ASSERT_EQ(game.SpinsLeft(), 10);
        float total = 0;
        // The same won amount is passed for the ten spins, so the totals show what the size alone
        // has planned; 199 of 200 still lets both wins of 10 through.
        while (game.SpinsLeft() > 0)
            total += game.TakeSpin(each.store, each.won)->BetWinMultiplier;
        EXPECT_EQ(total, each.total) << each.size;
    }
}

TEST_F(HuntersBonusGameTest, RespinsLastWhileTheLinesGrowAndACellIsFree)
{
    // One game is asked throughout, because the answers depend on what came before. Three kings
    // earn a respin and four earn another, but the same four again do not. That refusal ends the
    // run, so three kings count afresh. The full screen of kings grows the lines but leaves no
    // cell to respin.
    HuntersBonusGame game;
    EXPECT_FALSE(game.EarnsRespin(WinsOf("1C346/52C12/234C7")));
    EXPECT_TRUE(game.EarnsRespin(WinsOf(KINGS)));
    EXPECT_TRUE(game.EarnsRespin(WinsOf("12346/55552/23467")));
    EXPECT_FALSE(game.EarnsRespin(WinsOf("12346/55552/23467")));
    EXPECT_TRUE(game.EarnsRespin(WinsOf(KINGS)));
    EXPECT_FALSE(game.EarnsRespin(WinsOf("55555/55555/55555")));
}

TEST_F(HuntersBonusGameTest, ARespinIsHelpedByHowFarTheGameIsBehind)
{
    constexpr std::string_view WITHOUT_KINGS = "12346/34678/67891";
    WinPrototypes store = MakeScreenStore(MachineId::Hunters, {{WITHOUT_KINGS}, {"1234B/34678/67891"}});
    // The gap is what the game still lacks of its size of 20. At 10 two wilds are put on the base,
    // at 7 two kings, and at 0 it stays as it was. The second helping cell may be at the top or
    // bottom of its reel, so the expected screen takes its place from the result.
    for (const auto& [gap, help] : {std::pair{10, HuntersSymbols::Wild}, {7, 5}, {0, 0}})
    {
        const Prototype respin = HuntersBonusGame(20).DrawRespin(store, WinsOf(KINGS), static_cast<float>(20 - gap));
        const SymbolGrid screen = HuntersRules::Get().MakeGrid(respin->SymbolTypes);
        SymbolGrid expected = ScreenFromText(WITHOUT_KINGS);
        if (help != 0)
            expected[{0, 0}] = expected[{1, screen[{1, 0}] == help ? 0 : 2}] = help;
        EXPECT_EQ(screen, expected) << gap;
    }

    // Near its share it shuns a base with two more kings, and here there is no other.
    WinPrototypes withKings = MakeScreenStore(MachineId::Hunters, {{QUIET_LOSS}});
    // Two kings of this base lie outside the held middle cells, at the bottom of the first reel
    // and the top of the last. With 16 of 20 won the base is still accepted; with 17 it is refused
    // and the draw gives null.
    EXPECT_NE(HuntersBonusGame(20).DrawRespin(withKings, WinsOf(KINGS), 16), nullptr);
    EXPECT_EQ(HuntersBonusGame(20).DrawRespin(withKings, WinsOf(KINGS), 17), nullptr);
}
} // namespace
} // namespace glimmerpot
