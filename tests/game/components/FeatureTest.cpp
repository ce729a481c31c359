/*
 * Tests the feature handling of SlotMachine on a small machine defined here, which the fixture
 * puts in place of the level of Zozidida. A paid spin begins the feature and sets the count of
 * free spins, ContinueFeature uses them up one by one, and the last one ends in the final win
 * window, whose closing ends the feature. The tests watch the button locks, the balance and the
 * window's text along that path. FeatureWindow is also tried by itself, with windows built from
 * text.
 */
#include "External_Assets/Utils/TextHelper.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/components/FeatureWindow.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/OutcomeStore.hpp"
#include "game/engines/zozidida/rules/DududuroRules.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/MachineTest.hpp"

namespace glimmerpot
{
namespace
{
/// Every paid spin opens two free spins, which win what the test asks for.
class FreeSpinMachine final : public SlotMachine
{
public:
    FreeSpinMachine()
        : SlotMachine({"SlotDefDududuro", DududuroRules::Get()},
                      {.cellTemplate = "ValecItems/DududuroValecItem", .itemHeight = 136})
    {
    }

    Prototype freeOutcome;

private:
    float GetShowTime(const WinLineVo&) const override { return 1; }

    void ShowResult() override
    {
        // Free spins show their results here too; without this check each would set the count back
        // to two and the feature would never end.
        if (!IsFreeSpin())
        {
            BeginFeature();
            m_spinsLeft = 2;
        }
        SlotMachine::ShowResult();
    }

    void ContinueFeature() override
    {
        // Lowered before the spin starts, so the count is already 0 during the second free spin
        // and ScheduleEnd opens the window for it.
        --m_spinsLeft;
        SpinFree(freeOutcome);
    }

    void ScheduleEnd(Sequence& presentation, float time) override
    {
        if (m_spinsLeft > 0)
            return SlotMachine::ScheduleEnd(presentation, time);
        presentation.InsertCallback(time, [this] {
            GetNode().Require<FeatureWindow>("Window").ShowFinalWinWindow("PanelEnd", _currentWin, 3, [this] {
                // The feature is over before the presentation is reported complete, so what
                // follows no longer runs as part of it.
                EndFeature();
                ZobrazVyherneKombinacieComplete(false);
            });
        });
    }

    int m_spinsLeft = 0;
};

class FeatureTest : public MachineTest
{
protected:
    void SetUp() override
    {
        Open("Zozidida");
        LevelScreenView& screen = LevelScreenView::Instance();
        screen.DestroyLevel();
        Node& level = Templates::InstantiateText(R"(<Node anchor="stretch">
            <Node name="Stage"><Repeat count="5"><ValecScript name="Valec{n}"/></Repeat></Node>
            <HighlightLine2 name="HighlightLine"/>
            <FeatureWindow name="Window"><Node name="PanelEnd"><Text name="WinCreditText"><Add.TextHelper/></Text></Node></FeatureWindow>
          </Node>)",
                                                 screen.GetNode());
        screen._currentLevel = level;
        m_machine = &level.AddComponent<FreeSpinMachine>();
        // The bar and the machine refer to each other, and both links are set before Init runs.
        m_machine->ListaBot = &Templates::Instantiate("Prefabs/ListaBot", level).RequireComponent<ListaBotScript>();
        m_machine->ListaBot->LevelEngine = m_machine;
        m_machine->Init();
        // By default each free spin pays twice the bet, which the sums in the tests rely on.
        m_machine->freeOutcome = OutcomeStore().GetRandomByWinMultiplier(2, m_machine->LevelId());
        m_driver.Step();
    }

    FreeSpinMachine* m_machine = nullptr;
};

TEST_F(FeatureTest, WinsGatherBehindLockedButtonsUntilTheyAreCollected)
{
    // The spin has not started yet, so its bet is taken off by hand.
    const std::int64_t charged = Balance() - Bet();
    SpinTo("1");
    // The back key presses the spin button, even while a window has put the bar away.
    for (int press = 0; press < 200 && Balance() == charged; ++press)
    {
        ASSERT_TRUE(AreButtonsLocked());
        // Exactly one of the two must hold: the risk button is shown outside the feature and
        // hidden during it.
        ASSERT_NE(Machine().ListaBot->RiskButton->GetNode().IsActive(), Machine().IsFeatureRunning());
        Drive("wait 0.1\n back");
    }
    // The paid spin wins 1 bet and the two free spins 2 each, which makes 5.
    EXPECT_EQ(Balance(), charged + 5 * Bet());
    Drive("await machine.at_rest == true");
    EXPECT_FALSE(AreButtonsLocked());
}

TEST_F(FeatureTest, ABigWinOnTheTriggerCannotBeCollectedAheadOfTheFeature)
{
    SpinTo("10");
    Drive("until BigWinPopup");
    ScreenHolder::Instance().CloseAllPopups();
    // The big win is finished while the free spins are still to come, and the tap on Spin after it
    // must not start a new spin.
    Machine().BigWinComplete();
    Drive("tap Spin\n expect machine.spinning == false\n play 0");
    // The trigger's 10 bets and twice 2 from the free spins are paid together.
    EXPECT_EQ(Machine().GetTotalPaidOut(), 14 * Bet());
}

TEST_F(FeatureTest, OneThatWinsNothingUnlocksAndAutoplayRunsThroughIt)
{
    m_machine->freeOutcome = OutcomeStore().GetRandomLoosePrototype(m_machine->LevelId(), false);
    EXPECT_EQ(Play("0")["win"], 0);
    EXPECT_FALSE(AreButtonsLocked());

    const std::int64_t before = Balance();
    Drive("force 0\n hold Spin 1.3");
    // Nothing is won, so a balance lower by two bets shows that autoplay went through the feature
    // and began a second paid spin.
    EXPECT_TRUE(m_driver.WaitFor([&] { return Balance() == before - 2 * Bet(); }));
}

TEST_F(FeatureTest, AFinalWinShowsWhatItsWindowOpensWithUntilItCounts)
{
    for (const auto& [openingCredit, shown] : {std::pair{"empty", ""}, {"zero", "$0"}})
    {
        Node& window = Templates::InstantiateText(std::string(R"(<FeatureWindow openingCredit=")") + openingCredit +
                                                      R"("><Node name="PanelEnd">
              <Text name="WinCreditText"><Add.TextHelper/></Text></Node></FeatureWindow>)",
                                                  m_machine->GetNode());
        // Leaves an old number in the label, which must be gone as soon as the window shows its
        // opening credit.
        window.Require<TextHelper>("WinCreditText").SetNumber(70);
        const Text& label = window.Require<Text>("WinCreditText");
        window.RequireComponent<FeatureWindow>().ShowFinalWinWindow("PanelEnd", 1250, 3, [] {});
        Drive("wait 0.4");
        EXPECT_EQ(label.GetText(), shown) << openingCredit;
        Drive("wait 1.2");
        EXPECT_EQ(label.GetText(), "$1,250") << openingCredit;
        // Brings the waiting to 3.1, past the 3 given to the window, before the next one is built.
        Drive("wait 1.5");
    }
}

TEST_F(FeatureTest, AWindowDestroyedWhileItShowsTakesItsTimelineWithIt)
{
    Node& window = Templates::InstantiateText(R"(<FeatureWindow><Node name="PanelEnd">
          <Text name="WinCreditText"><Add.TextHelper/></Text></Node></FeatureWindow>)",
                                              m_machine->GetNode());
    bool closed = false;
    window.RequireComponent<FeatureWindow>().ShowFinalWinWindow("PanelEnd", 1250, 3, [&] { closed = true; });
    Drive("wait 0.2");
    window.Destroy();
    // Well past the 3 given to the window, so a timeline that was still alive would have called
    // back by now.
    Drive("wait 4");
    EXPECT_FALSE(closed);
}

TEST_F(FeatureTest, AMissingOrShortOutcomeStopsOnRandomSymbols)
{
    // The first outcome is a null pointer, the second a record without symbols.
    for (const Prototype& outcome : {Prototype(), Prototype(std::make_shared<WinPrototypeVo>())})
    {
        m_machine->freeOutcome = outcome;
        // The paid spin alone gives 2 bets, and the random symbols of the free spins may add to
        // it, so only a lower bound holds.
        EXPECT_GE(Play("2")["win"], 2 * Bet());
    }
}
} // namespace
} // namespace glimmerpot
