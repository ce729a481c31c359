/*
 * Pins down the arithmetic behind payouts: turning a multiplier and a bet into whole coins,
 * comparing multipliers, and mapping a sample number to a row of a win table. The last test ties
 * the tables to the wanted multipliers, so the two must be changed together.
 */
#include "game/common/Coins.hpp"
#include "game/common/Multipliers.hpp"
#include "game/common/WinExpectationVo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace glimmerpot
{
namespace
{
TEST(Coins, AMultiplierCountsAsItsDecimalAndEachWinIsCutByItself)
{
    EXPECT_EQ(CoinsFor(0.7F, 1'000'000'000), 700'000'000); // The float itself lies below 0.7.
    EXPECT_EQ(CoinsFor(0.1F, 1'000'000'000), 100'000'000); // And this one above 0.1.
    // A tenth of 9 is 0.9, which is cut to nothing.
    EXPECT_EQ(CoinsFor(0.1F, 9), 0);
    // Each win is 7.5 and is cut to 7, which makes 14; cutting only the sum would give 15.
    EXPECT_EQ(TotalWin({{._betWinMultiplier = 0.5F}, {._betWinMultiplier = 0.5F}}, 15), 14);
}

TEST(Coins, ProductsThatAreNoNumberOfCoinsHaveADefinedResult)
{
    constexpr auto MOST = std::numeric_limits<std::int64_t>::max();
    constexpr float ENDLESS = std::numeric_limits<float>::infinity();
    EXPECT_EQ(CoinsFor(std::nanf(""), 100), 0);
    EXPECT_EQ(CoinsFor(ENDLESS, 0), 0);
    EXPECT_EQ(CoinsFor(ENDLESS, 100), MOST);
    EXPECT_EQ(CoinsFor(-ENDLESS, 100), -MOST - 1);
    EXPECT_EQ(TotalWin({{._betWinMultiplier = 2}, {._betWinMultiplier = 2}}, MOST), MOST);
}

TEST(Multipliers, TheStoreMatchesLooselyButTheWantedListExactly)
{
    // The next float above 2 is about 0.00000024 away.
    const float aboveTwo = std::nextafter(2.F, 3.F);
    EXPECT_TRUE(MultipliersMatch(aboveTwo, 2));
    EXPECT_FALSE(IsWantedMultiplier(MachineId::Books, aboveTwo));
    EXPECT_FALSE(MultipliersMatch(2.00001F, 2));
    EXPECT_TRUE(MultipliersMatch(0, 0));
    // Even so small a difference fails against zero, though a larger one passed at 2, so the
    // tolerance is not one fixed amount.
    EXPECT_FALSE(MultipliersMatch(1e-20F, 0));
}

TEST(WinExpectations, ASampleFallsIntoOneRowOrIsALoss)
{
    const WinExpectationVo normal = WinExpectationVo::CreateWinExpectations(MachineId::Zozidida).at(0);
    EXPECT_EQ(normal.MultiplierAt(79), 1);
    // Sample 80 is the first of its row, while 431 lies past the last row and counts as a loss.
    EXPECT_EQ(normal.MultiplierAt(80), 2);
    EXPECT_EQ(normal.MultiplierAt(430), 100);
    EXPECT_EQ(normal.MultiplierAt(431), 0);

    const WinExpectationVo loose = WinExpectationVo::CreateWinExpectations(MachineId::Hunters).at(2);
    EXPECT_EQ(loose.BrainType, WinExpectationVo::WIN_EXPECTATION_BRAIN_LOOSE);
    EXPECT_EQ(loose.MultiplierAt(2737), -20);
    EXPECT_EQ(loose.MultiplierAt(2738), 0); // The rows after it have no weight.
}

TEST(WinExpectations, TheTablesDrawExactlyTheWantedMultipliers)
{
    for (const MachineInfo& machine : MACHINES)
        for (const WinExpectationVo& table : WinExpectationVo::CreateWinExpectations(machine.id))
        {
            std::vector<float> wanted(WantedMultipliers(machine.id).begin(), WantedMultipliers(machine.id).end());
            // A loss has no row of its own, so zero is taken out before the lists are compared.
            std::erase(wanted, 0.F);
            std::vector<float> drawn;
            for (const MultiplierChanceVo& row : table.MultiplierChanceList)
                if (row.Multiplier >= 0)
                    drawn.push_back(row.Multiplier);
            EXPECT_EQ(drawn, wanted) << machine.Name();
            // The rows end short of the sample count, which leaves some samples that hit no row
            // and lose.
            EXPECT_LT(table.MultiplierChanceList.back().SumCount, table.SampleCount);
        }
}
} // namespace
} // namespace glimmerpot
