#include "app/model/ProfileHelper.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/miniGames/BasketGameView.hpp"
#include "game/components/SlotMachine.hpp"
#include "game/engines/dureZuzera/DureZuzeraFeatureGame.hpp"
#include "tests/support/GameTest.hpp"

#include <algorithm>

namespace glimmerpot
{
class ClassicFeatures : public GameTest
{
protected:
    static constexpr const char* BASKETS = "MiniGames/MiniGameRariDododPopup";

    void Open(const std::string& name)
    {
        Drive("service ads no-fill\n lobby\n set PlayerLevel 60\n set SoftCurrency 1000000000000\n open " + name);
    }

    static SlotMachine& Machine() { return static_cast<SlotMachine&>(LevelEngine::Instance()); }

    void ExpectLocked()
    {
        Drive("expect not target BackButton\n expect not target MenuButton\n expect not target Info");
    }

    /// Only half of the draws of 30 are the feature.
    void SpinUntilTheBaskets()
    {
        for (Drive("force 30\n tap Spin\n wait 3"); !Machine().IsFeatureRunning();
             Drive("force 30\n tap Spin\n wait 3"))
            Drive("open RariDodod");
    }
};

TEST_F(ClassicFeatures, TheWalkPaysWhatTheRulesSayAndLeavesTheScreenAsItLanded)
{
    Open("DiruzOravid");
    Drive("force feature\n tap Spin\n wait 3");
    const SymbolGrid landed = Machine().Reels().Screen();
    Drive("wait 8");
    ExpectLocked();
    Drive("within 600 shown PanelEnd\n wait 4");
    EXPECT_EQ(Machine().Reels().Screen(), landed);
    const float multiplier = TotalMultiplier(Machine().Rules().Evaluate(landed));
    EXPECT_EQ(Machine()._currentWin, static_cast<std::int64_t>(multiplier) * Machine()._bet);
    ExpectLocked();
}

TEST_F(ClassicFeatures, TheChipWheelWaitsForAPressEvenInAutoplayAndPaysTheFieldUnderThePointer)
{
    Open("DureZuzera");
    Drive("force feature\n hold Spin 1.4\n within 60 target WheelButton\n wait 20");
    ExpectLocked();
    const std::int64_t lines = Machine()._currentWin;
    Drive("tap WheelButton\n wait 7");
    const int field = static_cast<int>(std::lround(-Root().Require("ChipWheel/KolesoBot").Rotation() / 30)) % 12;
    Drive("wait 3.5");
    EXPECT_EQ(Machine().GetTotalPaidOut(), lines + DureZuzeraFeatureGame::_multipliers.at(field) * Machine()._bet);
    EXPECT_TRUE(Machine()._isAutoSpin);
}

TEST_F(ClassicFeatures, TheBasketsCannotBeClosedAndPayTheDrawnPrize)
{
    Open("RariDodod");
    SpinUntilTheBaskets();
    ExpectLocked();
    Drive(std::string("until ") + BASKETS + "\n wait 1\n back\n tap Basket11\n back");
    EXPECT_EQ(ScreenHolder::Instance().TopPopupId(), BASKETS);
    const std::int64_t before = ProfileHelper::GetSoftCurrency();
    const std::int64_t bet = Machine()._bet;
    Drive("lobby");
    EXPECT_EQ(ProfileHelper::GetSoftCurrency() - before, 30 * bet);
}

TEST_F(ClassicFeatures, AQuitAmongTheBasketsKeepsThePrize)
{
    Open("RariDodod");
    SpinUntilTheBaskets();
    Drive(std::string("until ") + BASKETS);
    const std::int64_t owed = ProfileHelper::GetSoftCurrency() + 30 * Machine()._bet;
    Drive("restart\n until LoadGame/LoadGameLogin");
    EXPECT_EQ(ProfileHelper::GetSoftCurrency(), owed);
}

TEST_F(ClassicFeatures, NoOtherFruitCanCompleteBeforeTheWinner)
{
    for (int winner = 1; winner <= BasketGameView::KINDS; ++winner)
        for (int picks = 3; picks <= 11; ++picks)
        {
            const std::vector<int> fruits = BasketGameView::PrepareSymbolList(winner, picks);
            ASSERT_EQ(fruits.size(), 25u);
            EXPECT_EQ(fruits[picks - 1], winner);
            for (int kind = 1; kind <= BasketGameView::KINDS; ++kind)
                EXPECT_EQ(std::count(fruits.begin(), fruits.begin() + picks, kind) == 3, kind == winner);
        }
}
} // namespace glimmerpot
