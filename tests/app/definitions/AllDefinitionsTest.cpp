/*
 * Pins the values and the shape of the tables that AllDefinitions hands out: amounts by player
 * level, bets, piggy banks, wheel segments and special offers. The level tables are read through
 * two helpers that look levels up and return the amounts in millions. The tables are shared and
 * can be rebuilt on request, so a test also checks that a rebuild keeps the addresses that callers
 * may hold.
 */
#include "app/definitions/AllDefinitions.hpp"
#include "app/definitions/BetsConfigVo.hpp"
#include "app/definitions/LevelProgressIntervalVo.hpp"
#include "app/definitions/PiggyDefinition.hpp"
#include "app/definitions/WheelDefinition.hpp"
#include "app/specialOffer/SpecialOfferDefinition.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
using Table = AllDefinitions::LevelTable;
using Amounts = std::vector<double>;

Amounts MillionsAt(const Table& table, const std::vector<int>& levels)
{
    Amounts values;
    // The results can be compared exactly, because one division of whole numbers rounds to the
    // same double as the written decimal: 1,400,000 / 1e6 equals 1.4.
    for (const int level : levels)
        values.push_back(static_cast<double>(LevelProgressIntervalVo::GetIntervalValueByPlayerLevel(level, table)) /
                         1e6);
    return values;
}

// Looks each table up at its own row limits, so the result has one amount for each row, in order.
Amounts MillionsAtRowEnds(const Table& table)
{
    std::vector<int> limits;
    for (const LevelProgressIntervalVo& row : table)
        limits.push_back(row.IntervalLimit);
    return MillionsAt(table, limits);
}

TEST(LevelTables, RiseInWholeStepsAndStopAtTheTop)
{
    // The amount changes at the start of a step and not within it: level 39 still has 17.5 and
    // level 40 has 20. Level 5000 gets 5000, the amount of the last row.
    EXPECT_EQ(MillionsAt(AllDefinitions::GetShopProgressIntervals(), {0, 9, 10, 39, 40, 49, 250, 999, 5000}),
              (Amounts{10, 10, 12.5, 17.5, 20, 20, 275, 4500, 5000}));
    EXPECT_EQ(MillionsAt(AllDefinitions::GetIncomeLevelUpProgressIntervals(), {1, 11, 40, 41, 42}),
              (Amounts{0.1, 1.4, 20, 20, 23}));
    // At level 10 the offer is 2.5 times the shop's amount: 12.5 * 2.5 = 31.25.
    EXPECT_EQ(MillionsAt(AllDefinitions::GetOfferProgressIntervals(), {10, 1000}), (Amounts{31.25, 12'500}));
}

TEST(LevelTables, EveryRowEndsOnItsTunedValue)
{
    EXPECT_EQ(MillionsAtRowEnds(AllDefinitions::GetShopProgressIntervals()),
              (Amounts{10, 20, 50, 100, 150, 400, 1200, 1700, 2300, 3000, 4000, 5000}));
    EXPECT_EQ(MillionsAtRowEnds(AllDefinitions::GetIncomeLevelUpProgressIntervals()),
              (Amounts{0, 1, 5, 12.5, 20, 80, 130, 250, 650, 1250, 2250, 4200, 7200, 15'000}));
    EXPECT_EQ(MillionsAtRowEnds(AllDefinitions::GetIncomeHourlyProgressIntervals()),
              (Amounts{0, 28, 70, 140, 252, 392, 560, 1400, 4200, 5600, 16'800, 42'000, 70'000}));
}

TEST(LevelTables, ARebuildLeavesTheRowsWhereTheyWere)
{
    const Table& shop = AllDefinitions::GetShopProgressIntervals();
    // The address of the rows and a copy of their amounts are taken before the rebuild, to compare
    // with afterwards.
    const LevelProgressIntervalVo* rows = shop.data();
    const Amounts values = MillionsAtRowEnds(shop);
    EXPECT_EQ(&AllDefinitions::GetShopProgressIntervals(true), &shop);
    // A pointer to a row has to stay valid through a rebuild, so the rows may not move to new
    // storage.
    EXPECT_EQ(shop.data(), rows);
    EXPECT_EQ(MillionsAtRowEnds(AllDefinitions::GetShopProgressIntervals()), values);

    // The best deals and the piggy banks have lists of their own, with the shop's rows.
    for (const Table* same :
         {&AllDefinitions::GeBestDealCreditsLimitIntervals(true), &AllDefinitions::GetPiggyLevelIntervals()})
    {
        EXPECT_NE(same, &shop);
        EXPECT_EQ(MillionsAtRowEnds(*same), values);
    }

    const auto& bets = AllDefinitions::GetBetsConfigList("SlotDefBooks");
    // The named slot and the default one share one list, and rebuilding it through the default id
    // does not replace it.
    EXPECT_EQ(&AllDefinitions::GetBetsConfigList(BetsConfigDefinitionVo::DEFAULT_SLOT_ID, true), &bets);
    ASSERT_EQ(bets.size(), 25u);
    EXPECT_EQ(std::tuple(bets.back().Level, bets.back().MinBet, bets.back().MaxBet),
              std::tuple(1000, 50'000'000, 500'000'000'000));
}

TEST(BonusTables, EachPiggyLevelStartsWhereTheLastOneCapped)
{
    const auto& piggies = AllDefinitions::GetPiggyDefinitions();
    ASSERT_EQ(piggies.size(), 12u);
    for (std::size_t row = 0; row < piggies.size(); ++row)
    {
        EXPECT_TRUE(piggies[row].IsDefinedCorrectly());
        // A row of level 1 begins a new series and has no predecessor to match. The test for level
        // 1 comes first because at row 0 the index row - 1 would wrap round.
        EXPECT_TRUE(piggies[row].PiggyLevel == 1 || piggies[row].StartCredits == piggies[row - 1].CapCredits);
    }
}

TEST(BonusTables, WheelsAddUpAndTheFirstSpinIsAGoodOne)
{
    for (const int collected : {0, 5})
    {
        float sum = 0;
        for (const WheelDefinition& segment : AllDefinitions::GetLuckyWheelDefinitionList(collected))
        {
            sum += segment._Probability;
            // Before the first collection, segments that multiply by 1 or less have no chance.
            // After five collections every segment has one.
            EXPECT_EQ(segment._Probability > 0, collected > 0 || segment._BaseCreditsMultiplicator > 1);
        }
        // Compared as floats with a small tolerance, since adding the shares rounds at each step.
        EXPECT_FLOAT_EQ(sum, 1);
    }
}

TEST(OfferTable, EveryAlternativeHasOneBasicCondition)
{
    std::size_t alternatives = 0;
    for (const SpecialOfferDefinition& offer : AllDefinitions::GetSpecialOfferDefinitions())
        for (const SpecialOfferDefinition::Alternative& alternative : offer._Condition)
        {
            ++alternatives;
            EXPECT_EQ(GetConditions<ConditionBasic>(alternative).size(), 1u) << offer._SpecialOfferId;
        }
    // The total keeps the loops from passing on an empty table, and shows when an alternative is
    // added or lost.
    EXPECT_EQ(alternatives, 13u);
}
} // namespace
} // namespace glimmerpot
