/*
 * Builds the tables that depend on the player's level: bet limits, hand-set experience, and the
 * staircases for shop, offers, piggy banks and income. Each getter owns a static table and hands a
 * builder to KeptTable, which fills the table on the first call or when forceRegen is set. The
 * builders write small numbers and scale them once through InCoins, so callers receive full
 * amounts. A rebuild touches one table only: refreshing the shop leaves the offers as they were
 * until their own getter is asked.
 */
#include "app/definitions/AllDefinitions.hpp"

#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/definitions/BetsConfigVo.hpp"
#include "app/definitions/KeptTable.hpp"
#include "app/definitions/LevelExpDefinition.hpp"
#include "app/definitions/LevelProgressIntervalVo.hpp"

namespace glimmerpot
{
namespace
{
using LevelTable = AllDefinitions::LevelTable;

/// Scales the named fields of rows that are written in thousands.
template <class Row, class... Fields>
std::vector<Row> InCoins(std::vector<Row> rows, Fields... fields)
{
    // The rows are the function's own copy, so a const table can be passed in. The fold multiplies
    // each listed field in turn; fields that are not listed, such as levels and step lengths, stay
    // as written.
    for (Row& row : rows)
        ((row.*fields *= AllDefinitions::NEW_ECO_MULTIPLIER), ...);
    return rows;
}

LevelTable Staircase(LevelTable rows)
{
    return InCoins(std::move(rows), &LevelProgressIntervalVo::StepIncrease);
}

/// Shop packs; the best deals and the piggy banks are measured in the same amounts.
LevelTable ShopRows()
{
    // Limits must rise, and each span here is a whole number of steps: 40 to 100 is six steps of
    // 10. Before scaling, level 40 is worth 10,000 + 4 * 2500 = 20,000 and level 100 is worth
    // 20,000 + 6 * 5000 = 50,000. A span that did not divide evenly would lose its leftover levels
    // at the next row, because steps are counted by whole-number division.
    return Staircase({
        {0, 1, 10'000},
        {40, 10, 2500},
        {100, 10, 5000},
        {150, 10, 10'000},
        {200, 10, 10'000},
        {300, 10, 25'000},
        {500, 25, 100'000},
        {600, 25, 125'000},
        {700, 25, 150'000},
        {800, 50, 350'000},
        {900, 50, 500'000},
        {1000, 50, 500'000},
    });
}

/// Offers are worth a fixed percentage of the shop at every level.
LevelTable PercentOfShop(int percent)
{
    // These rows are already scaled, so they must not pass through InCoins again.
    LevelTable rows = ShopRows();
    // Multiplying before the whole-number division keeps the fraction: 2500 at 250 percent gives
    // 6250, while dividing first would turn 250 / 100 into 2 and give 5000.
    for (LevelProgressIntervalVo& row : rows)
        row.StepIncrease = row.StepIncrease * percent / 100;
    return rows;
}

std::vector<BetsConfigVo> DefaultBets()
{
    // From level, minimum bet, maximum bet.
    const std::vector<BetsConfigVo> rows{
        {1, 50, 50},
        {3, 50, 100},
        {5, 50, 200},
        {6, 50, 300},
        {8, 50, 500},
        {10, 50, 1000},
        {12, 50, 2000},
        {14, 50, 3000},
        {16, 50, 5000},
        {20, 100, 10'000},
        {30, 200, 20'000},
        {40, 300, 30'000},
        {50, 300, 50'000},
        {60, 500, 100'000},
        {80, 500, 200'000},
        {100, 1000, 500'000},
        {130, 1000, 1'000'000},
        {160, 2000, 2'000'000},
        {200, 3000, 5'000'000},
        {300, 5000, 10'000'000},
        {400, 10'000, 20'000'000},
        {500, 10'000, 50'000'000},
        {600, 20'000, 100'000'000},
        {800, 30'000, 200'000'000},
        {1000, 50'000, 500'000'000},
    };
    // Level is left out of the scaled fields, so the row {3, 50, 100} still starts at level 3.
    return InCoins(rows, &BetsConfigVo::MinBet, &BetsConfigVo::MaxBet);
}

std::vector<LevelExpDefinition> FirstLevels()
{
    const std::vector<LevelExpDefinition> rows{
        {1, 250},  {2, 500},  {3, 600},  {4, 1000},  {5, 1500},    {6, 2000},
        {7, 2500}, {8, 3000}, {9, 5000}, {10, 8000}, {11, 12'000},
    };
    return InCoins(rows, &LevelExpDefinition::ExperienceNeeded);
}
} // namespace

const std::vector<BetsConfigVo>& AllDefinitions::GetBetsConfigList(std::string_view slotDefinitionId, bool forceRegen)
{
    static std::vector<BetsConfigDefinitionVo> tables;
    KeptTable(tables, forceRegen, [] {
        return std::vector<BetsConfigDefinitionVo>{{BetsConfigDefinitionVo::DEFAULT_SLOT_ID, DefaultBets()}};
    });
    // An id without a table of its own falls back to the first entry, so the default must stay in
    // front if others are added. With the single entry built above, every id gets the default
    // bets.
    const auto* own = FindBy(tables, &BetsConfigDefinitionVo::SlotId, slotDefinitionId);
    return (own ? *own : tables.front()).BetsConfigList;
}

const std::vector<LevelExpDefinition>& AllDefinitions::GetLevelExperienceOverrideList(bool forceRegen)
{
    static std::vector<LevelExpDefinition> table;
    return KeptTable(table, forceRegen, FirstLevels);
}

// Rows of the staircases: up to level, levels per step, rise per step.

const LevelTable& AllDefinitions::GetShopProgressIntervals(bool forceRegen)
{
    static LevelTable table;
    return KeptTable(table, forceRegen, ShopRows);
}

const LevelTable& AllDefinitions::GetOfferProgressIntervals(bool forceRegen)
{
    static LevelTable table;
    // The percentage is taken from freshly built shop rows, not from the kept shop table, so no
    // earlier call to GetShopProgressIntervals is needed.
    return KeptTable(table, forceRegen, [] { return PercentOfShop(250); });
}

const LevelTable& AllDefinitions::GetDealOfFunProgressIntervals(bool forceRegen)
{
    static LevelTable table;
    return KeptTable(table, forceRegen, [] { return PercentOfShop(500); });
}

const LevelTable& AllDefinitions::GeBestDealCreditsLimitIntervals(bool forceRegen)
{
    static LevelTable table;
    return KeptTable(table, forceRegen, ShopRows);
}

const LevelTable& AllDefinitions::GetPiggyLevelIntervals(bool forceRegen)
{
    static LevelTable table;
    return KeptTable(table, forceRegen, ShopRows);
}

const LevelTable& AllDefinitions::GetIncomeLevelUpProgressIntervals(bool forceRegen)
{
    static LevelTable table;
    return KeptTable(table, forceRegen, [] {
        // The first row makes the base 0. Before scaling, level 10 is worth 10 * 100 = 1000, and
        // level 40 is worth 12,500 + 5 * 1500 = 20,000: five rises for ten levels, as the step
        // there is two.
        return Staircase({
            {0, 1, 0},
            {10, 1, 100},
            {20, 1, 400},
            {30, 1, 750},
            {40, 2, 1500},
            {80, 2, 3000},
            {100, 2, 5000},
            {140, 5, 15'000},
            {220, 5, 25'000},
            {300, 10, 75'000},
            {400, 10, 100'000},
            {550, 10, 130'000},
            {700, 25, 500'000},
            {1000, 25, 650'000},
        });
    });
}

const LevelTable& AllDefinitions::GetIncomeHourlyProgressIntervals(bool forceRegen)
{
    static LevelTable table;
    return KeptTable(table, forceRegen, [] {
        // Before scaling, level 20 is worth 28,000 + 42,000 = 70,000, and ten two-level steps of
        // 7000 double that to 140,000 at level 40.
        return Staircase({
            {0, 1, 0},
            {10, 1, 2800},
            {20, 1, 4200},
            {40, 2, 7000},
            {60, 2, 11'200},
            {80, 5, 35'000},
            {100, 5, 42'000},
            {160, 10, 140'000},
            {260, 10, 280'000},
            {300, 10, 350'000},
            {500, 25, 1'400'000},
            {800, 50, 4'200'000},
            {1000, 50, 7'000'000},
        });
    });
}
} // namespace glimmerpot
