/*
 * Plays the Books machine through its free spins and checks the coins paid, the spins granted and
 * what the bar and the windows show. ExpectFeaturePays values the screens by the rules while a
 * forced feature plays, then compares the sum with the payout and the balance. Where a test needs
 * particular screens, a ScreenStoreInPlay puts its own lists in place for as long as it lives. The
 * last two tests open no machine and ask BooksFreeSpins::Steer directly, on small stores made by
 * hand.
 */
#include "External_Assets/Utils/StringHelper.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "game/LevelEngineBoss.hpp"
#include "game/common/Coins.hpp"
#include "game/engines/books/BooksEngine.hpp"
#include "game/engines/books/rules/BooksRules.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/MachineTest.hpp"
#include "tests/support/ScreenStore.hpp"
#include "tools/drive/PlainPlayer.hpp"

#include <fmt/core.h>

#include <optional>

namespace glimmerpot
{
namespace
{
class BooksTest : public MachineTest
{
protected:
    void SetUp() override { Open("Books"); }

    static const BooksFreeSpins& FreeSpins() { return dynamic_cast<BooksEngine&>(Machine()).FreeSpins(); }

    /// A screen's own wins, and ten lines of the feature symbol on as many reels as show it.
    static std::int64_t WorthOf(const SymbolGrid& screen)
    {
        const BooksRules& rules = BooksRules::Get();
        const int symbol = FreeSpins()._featureSymbol;
        int reels = 0;
        for (int reel = 0; reel < screen.Reels(); ++reel)
            reels += screen.ReelShows(reel, symbol) ? 1 : 0;

        std::int64_t worth = TotalWin(rules.Evaluate(screen, symbol), Bet());
        // Reels count wherever they stand and need not be neighbours: a symbol on reels 1, 3 and 5
        // gives three, and adds ten times the pay listed for three cells. A count without an entry
        // in the table adds nothing.
        if (reels > 0)
            for (const Pay& pay : rules.Pays().PaysOf(symbol))
                worth += pay.cells == reels ? 10 * CoinsFor(pay.multiplier, Bet()) : 0;
        return worth;
    }

    /// Plays the feature under way, and expects ten spins for each trigger and every screen paid once.
    /// `afterSpin` is told each spin's number, from 0 for the paid one.
    void ExpectFeaturePays(const std::function<void(int)>& afterSpin = [](int) {})
    {
        // Read after the bet has been taken, so callers must start the paid spin first; otherwise
        // the balance check below would be off by one bet.
        const std::int64_t charged = Balance();
        std::int64_t worth = 0;
        int spins = 0;
        int triggers = 0;
        const std::int64_t paid = PlayToPayOut([&](const SymbolGrid& screen) {
            worth += WorthOf(screen);
            triggers += screen.Count(BooksSymbols::Kniha) >= 3 ? 1 : 0;
            afterSpin(spins++);
        });
        EXPECT_EQ(paid, worth);
        EXPECT_EQ(Balance(), charged + worth);
        EXPECT_EQ(spins, 1 + 10 * triggers);
        EXPECT_EQ(FreeSpins()._featureSymbol, 0);
    }
};

TEST_F(BooksTest, AutoplayRunsThroughTheFreeSpinsAndGoesOn)
{
    Drive("force feature");
    Machine().StartAutoSpin();
    ExpectFeaturePays();
    Drive("await machine.spinning == true\n expect machine.feature == false\n expect machine.autoplay == true");
}

TEST_F(BooksTest, ByHandABigWinCountsOnceAndBooksOnTheLastSpinAddTenMore)
{
    Drive("force feature\n tap Spin");
    LevelEngineBoss& boss = LevelEngineBoss::Instance();
    boss._testNasobok = 15;
    ExpectFeaturePays([&](int spin) {
        // Both flags are written again after every screen, so each holds for one spin: the big win
        // for free spin 3, the books for free spin 10. The second trigger makes 21 screens in all.
        boss._testZadelNasobok = spin == 2;
        boss._testZadelFeatureGame = spin == 9;
    });
}

TEST_F(BooksTest, PressesDuringAReplayAndItsExpansionStartNoSpin)
{
    Drive("force feature\n tap Spin");
    PlainPlayer(m_driver).PlayUntil([] { return FreeSpins()._featureSymbol != 0; });
    SpinTo("15");
    Drive("until BigWinPopup");
    PlainPlayer(m_driver).PlayUntil([this] { return m_driver.Query("popups").empty(); });
    Drive("expect text BigText == COLLECT");

    // The expansion is worked out before the presses, while the stopped screen still stands: a
    // copy of it gets the feature symbol in its expanding cells and is valued by the feature's own
    // pay rule.
    const std::int64_t counted = Machine()._currentWin;
    const WinList expansion = [] {
        SymbolGrid screen = Machine().Reels().Screen();
        for (const CellPosition cell : BooksRules::ExpandingCells(screen, FreeSpins()._featureSymbol))
            screen[cell] = FreeSpins()._featureSymbol;
        return BooksRules::Get().SpocitajFeatureVyhru(screen, FreeSpins()._featureSymbol);
    }();
    // The button is clicked at each poll, so presses fall into the replay and the expansion as
    // well. A spin started early, or an expansion counted twice, would change the sum below.
    ASSERT_TRUE(m_driver.WaitFor([] {
        Machine().SpinButtonClick();
        return Machine().IsSpinning();
    }));
    EXPECT_EQ(Machine()._currentWin, counted + TotalWin(expansion, Bet()));
    // Two of the ten are gone: the spin that won and the one just started.
    EXPECT_EQ(FreeSpins()._featureSpins, 8);
    Drive("expect text BigText == SPIN");
}

TEST_F(BooksTest, BooksKeepAddingSpinsAfterTheTenthTrigger)
{
    // Lists in which every screen, won or lost, shows three books.
    constexpr std::string_view THREE_BOOKS = "A1234/2A341/342A1";
    const ScreenStoreInPlay spoiled(MachineId::Books, {{THREE_BOOKS}, {THREE_BOOKS, 2}});

    Machine().StartAutoSpin();
    // These are 121 screens, the paid one and twelve rounds of ten. Ten triggers alone would grant
    // 100 free spins, and the feature would be over after 101 screens.
    EXPECT_TRUE(
        PlayScreens(1 + 10 * 12, [](const SymbolGrid& screen) { EXPECT_EQ(screen.Count(BooksSymbols::Kniha), 3); }));
    EXPECT_GT(FreeSpins()._featureSpins, 100);
}

TEST_F(BooksTest, TheTriggerWaitsBehindCollectAndTheFeatureKeepsItsPicturesAndBookFrames)
{
    constexpr std::string_view THREE_BOOKS = "A1234/2A341/342A1";
    // A failed ASSERT_TRUE leaves just this lambda, not the test. The condition also closes a
    // popup that is in the way and calls BigWinComplete itself, so that the machine goes on.
    const auto playUntil = [this](const std::function<bool()>& condition) {
        ASSERT_TRUE(m_driver.WaitFor([&] {
            if (!ScreenHolder::Instance().TopPopupId().empty())
            {
                ScreenHolder::Instance().CloseAllPopups();
                Machine().BigWinComplete();
            }
            return condition();
        }));
    };
    {
        const ScreenStoreInPlay trigger(MachineId::Books, {{THREE_BOOKS}, {THREE_BOOKS, 2}});
        Drive("tap Spin\n await machine.spinning == false\n expect text BigText == COLLECT\n expect not shown Gamble");
        playUntil([] { return Machine().AwaitsPress(); });
        Drive("tap Spin");
        EXPECT_EQ(Root().Require<Text>("BigText").GetText(), "SPIN");
        Drive("wait 3.3\n expect not shown Gamble");
    }
    const int symbol = FreeSpins()._featureSymbol;
    ASSERT_NE(symbol, 0);
    const Sprite ordinary = Sprite::Load(fmt::format("Books/symbol-{}", symbol));
    EXPECT_EQ(Machine().GetNode().Require<Image>("Counter/Symbol").GetSprite(), ordinary);
    EXPECT_EQ(Machine().GetNode().Require<Image>("KnihyWindowImage").GetSprite(), ordinary);

    // The symbol on three reels spreads, and the books that have just paid keep their frames.
    const char other = symbol == 5 ? '4' : '5';
    // With symbol 7 this is 7775A/555A5/A5555: one 7 on each of the first three reels, and three
    // books.
    const std::string spreading = fmt::format("{0}{0}{0}{1}A/{1}{1}{1}A{1}/A{1}{1}{1}{1}", symbol, other);
    const ScreenStoreInPlay books(MachineId::Books, {{spreading}, {spreading, 2}});
    Drive("tap Spin");
    // Neither the trigger screen nor the one drawn here holds more than three of the symbol, so a
    // higher count proves that it has spread.
    playUntil([symbol] { return !Machine().IsSpinning() && Machine().Reels().Screen().Count(symbol) > 3; });
    int frames = 0;
    for (const Node* frame : Machine().GetNode().Require("BookSelector/Frames").Children())
        frames += frame->IsActive() ? 1 : 0;
    EXPECT_EQ(frames, 3);
}

TEST_F(BooksTest, AfterAMegaWinsCollectTheWinWaitsAndOnlyATriggerHidesTheGamble)
{
    // The popup's collect does not pay: the win stays in the bar and the next press collects it or opens the feature.
    const struct
    {
        std::string_view screen;
        bool gamble;
    } cases[] = {{"99999/99999/12312", true}, {"9999A/99991/A1A23", false}};
    for (const auto& [screen, gamble] : cases)
    {
        SCOPED_TRACE(screen);
        std::optional<ScreenStoreInPlay> mega(std::in_place, MachineId::Books,
                                              std::initializer_list<RecordedScreen>{{screen}, {screen, 2}});
        const std::int64_t balance = Balance() - Bet();
        Drive("await target Spin\n tap Spin\n until MegaWinPopup\n await target CollectButton\n tap CollectButton");
        Drive("within 10 text BigText == COLLECT");
        EXPECT_EQ(Root().Require("Gamble").IsActive(), gamble);
        EXPECT_EQ(Balance(), balance);
        EXPECT_EQ(Machine()._currentWin, Machine()._totalWin);
        // The lists must go before the rest is played: with the second case's screen every free
        // spin would show three books and add ten more, and the feature would not end.
        mega.reset();
        PlayToPayOut([](const SymbolGrid&) {});
    }
}

TEST_F(BooksTest, TheFinalWindowCountsOnlyWhileTheMachineIsShown)
{
    Drive("force feature\n tap Spin");
    const Node& window = Machine().GetNode().Require("FinalWinWindow");
    PlainPlayer(m_driver).PlayUntil([&window] { return window.IsActiveInHierarchy(); });
    const std::int64_t won = Machine()._currentWin;
    ASSERT_GT(won, 0);
    const Text& amount = window.Require<Text>("WinCreditText");
    // The pay table opens 0.9 seconds into the count, and three more seconds must not change the
    // amount. Once it is closed, 0.7 seconds are enough for the rest.
    Drive("wait 0.9\n show PayTablePopup");
    const std::string halfway = amount.GetText();
    Drive("wait 3");
    EXPECT_EQ(amount.GetText(), halfway);
    // Guards the comparison above, which would also hold for a count that had already finished.
    EXPECT_NE(halfway, StringHelper::FormatCurrency(won, true));

    Drive("back\n wait 0.7\n expect shown FinalWinWindow");
    EXPECT_EQ(amount.GetText(), StringHelper::FormatCurrency(won, true));
}

TEST_F(BooksTest, ClosingTheMachineMidFeatureLeavesNothingRunning)
{
    Drive("force feature\n tap Spin");
    PlainPlayer(m_driver).PlayUntil([] { return FreeSpins()._featureSpins > 0; });
    Machine().GetNode().Destroy();
    Drive("wait 5\n expect machine == null\n expect errors == []");
}

using BooksFreeSpinsTest = EngineTest;

TEST_F(BooksFreeSpinsTest, TheTotalPerTriggerChoosesTheScreen)
{
    constexpr std::string_view TWO_EXPLORERS = "81234/23451/34582";
    constexpr std::string_view NO_EXPLORER = "51234/23451/34512";
    constexpr std::string_view BRAIN = "";
    WinPrototypes store = MakeScreenStore(MachineId::Books, {{TWO_EXPLORERS}, {NO_EXPLORER}, {"81234/23451/34512"}});

    const struct
    {
        int triggers;
        bool isLoose;
        // The total is weighed per trigger: 99 over two triggers is 49.5 and counts as low, while
        // 259 gives 129.5 and is still inside the range from 50 to below 130. Loose runs have a
        // narrower range: 30 is inside, 29 is below and 50 is above.
        float total;
        std::string_view screen;
    } cases[] = {
        {0, false, 0, BRAIN},          {1, false, 49.5f, TWO_EXPLORERS},
        {1, false, 50, BRAIN},         {1, false, 130, NO_EXPLORER},
        {2, false, 99, TWO_EXPLORERS}, {2, false, 259, BRAIN},
        {1, true, 29, TWO_EXPLORERS},  {1, true, 30, BRAIN},
        {1, true, 50, NO_EXPLORER},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.total);
        BooksFreeSpins run{10, BooksSymbols::Typek, each.triggers, each.total};
        const std::optional<Prototype> steered = run.Steer(store, each.isLoose);
        // No value means that nothing is steered. That differs from a value holding null, which
        // the next test gets from an empty store.
        ASSERT_EQ(steered.has_value(), each.screen != BRAIN);
        if (steered)
        {
            EXPECT_EQ((*steered)->SymbolTypes, ScreenFromText(each.screen).ToList());
        }
    }
}

TEST_F(BooksFreeSpinsTest, WithoutAFittingLossItTakesAWinAndWithoutThatNothing)
{
    // A total of 0 asks for a loss with two explorers. The one loss has none, so the win of 5 is
    // taken, although it shows none either.
    const BooksFreeSpins run{10, BooksSymbols::Typek, 1, 0};
    WinPrototypes store = MakeScreenStore(MachineId::Books, {{"51234/23451/34512"}, {"12345/11111/23452", 5}});
    EXPECT_EQ(run.Steer(store, false).value()->BetWinMultiplier, 5);

    WinPrototypes empty = MakeScreenStore(MachineId::Books, {});
    // value() throws on an empty optional, so this asks for a filled one that holds a null
    // prototype.
    EXPECT_EQ(run.Steer(empty, false).value(), nullptr);

    // Above the range a loss that shows the symbol is taken when there is no other.
    constexpr std::string_view TWO_EXPLORERS = "81234/23451/34582";
    const BooksFreeSpins rich{10, BooksSymbols::Typek, 1, 200};
    WinPrototypes explorers = MakeScreenStore(MachineId::Books, {{TWO_EXPLORERS}});
    EXPECT_EQ(rich.Steer(explorers, false).value()->SymbolTypes, ScreenFromText(TWO_EXPLORERS).ToList());
}
} // namespace
} // namespace glimmerpot
