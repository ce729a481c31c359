#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "tests/support/GameTest.hpp"

#include <set>

namespace glimmerpot
{
namespace
{
using SlotsFactoryTest = GameTest;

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
} // namespace
} // namespace glimmerpot
