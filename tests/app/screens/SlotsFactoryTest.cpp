/*
 * Checks the order of the machines, the levels that unlock them and the icons shown for them. The
 * order is rebuilt by calling Init after the profile has been changed, and the icons are compared
 * between the catalogue and the nodes that show them.
 */
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/GameTest.hpp"

#include <set>

namespace glimmerpot
{
namespace
{
using SlotsFactoryTest = GameTest;

// Init draws anew at each call in the first session, so twenty calls are made to see both machines
// that may come first. From the second session on, OrderingType decides, and 7 gives the same
// first unlock at level 6 as 1 does.
TEST_F(SlotsFactoryTest, TheOrderIsDrawnInTheFirstSessionOnlyAndLevelsFollowThePlace)
{
    Drive("lobby");
    UserProfileVo& profile = ProfileHelper::Profile();
    std::set<std::string> firstMachines;
    for (int draw = 0; draw < 20; ++draw)
    {
        SlotsFactory::Init();
        firstMachines.insert(SlotsFactory::GetDefinitions().front()->MachineName());
    }
    EXPECT_EQ(firstMachines, (std::set<std::string>{"Zizavavad81", "Zozidida"}));

    profile.SessionCounter = 2;
    for (const auto& [order, title] : {std::pair{0, "QUARVELLO"}, {1, "ZANDORIVE"}, {7, "ZANDORIVE"}})
    {
        profile.OrderingType = order;
        SlotsFactory::Init();
        EXPECT_EQ(SlotsFactory::GetUnlockedSlotsByLevel(1).size(), 3u);
        EXPECT_EQ(SlotsFactory::GetUnlockedSlotsByLevel(6).at(0)->_Tittle, title);
        EXPECT_TRUE(SlotsFactory::GetUnlockedSlotsByLevel(7).empty());
    }
}
TEST_F(SlotsFactoryTest, TheLobbyAndTheUnlockNoticeShowTheIconsThatTheCatalogueNames)
{
    Drive("lobby");
    const auto icon = [](const Node& holder) { return holder.Require<Image>("Icon").GetSprite(); };
    for (SlotsDefinition* slot : SlotsFactory::GetDefinitions())
    {
        // A tile's play button is named after its machine, beside its icon.
        EXPECT_EQ(icon(*Root().Require(slot->MachineName()).Parent()), Sprite::Load(slot->_SpriteIconURL));
        // The popup gets a list of one machine, so its icon is child 0. It is closed before the
        // next pass, so that the lookup by name finds the popup of the current machine.
        ScreenHolder::Instance().ShowScreen("LevelUpUnlockSlotPopup", {std::vector{slot}});
        EXPECT_EQ(icon(Root().Require("LevelUpUnlockSlotPopup/Icons").Child(0)),
                  Sprite::Load(slot->_SpriteUnlockedIconUrl));
        ScreenHolder::Instance().CloseAllPopups();
    }
    // One machine must have two different icons, or the loop could not tell a mix-up of the two
    // fields.
    EXPECT_NE(SlotsFactory::FindByName("Tigers")->_SpriteUnlockedIconUrl,
              SlotsFactory::FindByName("Tigers")->_SpriteIconURL);
}
} // namespace
} // namespace glimmerpot
