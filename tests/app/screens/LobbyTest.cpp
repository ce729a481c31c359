/*
 * Drives the lobby through scripts and reads its tiles back from the scene, to check locks,
 * badges, drags and visits to a machine. The scripts change the profile or the view, and the tests
 * compare what is shown afterwards. The fixture's constructor enters the lobby, so a test body
 * starts with the tiles in place.
 */
#include "app/model/ProfileHelper.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/slotGamesScroller/SlotGameItem.hpp"
#include "platform/scene/Node.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
namespace
{
class LobbyTest : public GameTest
{
protected:
    LobbyTest() { Drive("lobby"); }

    /// A character for each tile from the left: whether that part of it is shown.
    static std::string Shown(std::string_view part)
    {
        std::string row;
        for (const SlotGameItem* tile : Root().GetComponentsInChildren<SlotGameItem>())
            row += tile->GetNode().Require(part).IsActive() ? '#' : '.';
        return row;
    }

    static std::string MachineAt(int position) { return SlotsFactory::GetDefinitions()[position]->MachineName(); }
};

TEST_F(LobbyTest, LocksAndBadgesFollowTheLevelAndTheSpins)
{
    ASSERT_EQ(MachineAt(0), "Zizavavad81");
    EXPECT_EQ(Shown("NeedLevel"), "...#######");
    EXPECT_EQ(Shown("Notification"), ".##.......");

    // The spin takes the badge off tile 1, and level 12 unlocks tiles 3 and 4, which gain badges,
    // so ".##......." becomes "..###.....".
    ProfileHelper::ReportSpin(SlotsFactory::GetDefinitions()[1]->_SlotId);
    Drive("set PlayerLevel 12");
    EXPECT_EQ(Shown("NeedLevel"), ".....#####");
    EXPECT_EQ(Shown("Notification"), "..###.....");
}

TEST_F(LobbyTest, ALockedTileNamesItsLevelAndADragOpensNothing)
{
    Drive("drag 800 250 500 250\n wait 2\n expect popups == []\n expect screen == MainMenuScreen");
    // Position 3 is the first locked tile from the left, so the tap must bring up the level notice
    // instead of a machine.
    Drive("tap " + MachineAt(3) + R"(
        wait 1
        expect text NeedLevelPopup/LevelText == 6
        expect text MainText has You need Level 6.
        tap ContinueButton
        expect popups == [])");
}

TEST_F(LobbyTest, AMachineIsMadeForEachVisitAndTheGridStaysScrolled)
{
    Drive("service ads no-fill\n drag 500 250 470 250\n wait 2");
    const Vec2 scrolled = Root().Require("ScrollContainer").AnchoredPosition();
    ASSERT_LT(scrolled.x, 0);
    for (const char* leave : {"tap BackButton", "back"})
    {
        Drive("tap ScrollContainer/Zozidida\n until LevelScreen\n wait 1\n expect target MenuButton");
        // A handle can still be asked after its node is gone. It must be empty once the lobby is
        // back, or the machine's bottom bar has outlived the visit.
        const Handle<Node> bottomBar = Root().Require("ListaBot");
        Drive(leave + std::string("\n until MainMenuScreen\n wait 0.1\n expect not shown BackButton"));
        EXPECT_FALSE(bottomBar);
    }
    EXPECT_EQ(Root().Require("ScrollContainer").AnchoredPosition(), scrolled);
    Drive("expect errors == []");
}
} // namespace
} // namespace glimmerpot
