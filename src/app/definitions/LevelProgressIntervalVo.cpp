/*
 * Reads a value for a player level off a staircase table. The level is capped at the table's last
 * limit, the covering row is found by binary search, and the total reached at the end of the row
 * before is added to the whole steps taken inside the row. The functions keep no state, and they
 * rely on limits in rising order and, after the first row, on steps that are not zero.
 */
#include "app/definitions/LevelProgressIntervalVo.hpp"

#include "app/components/AnalyticsWrapper.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace glimmerpot
{
namespace
{
using Table = LevelProgressIntervalVo::Table;

bool HasRow(Table table, int index)
{
    // std::ssize is signed, so a negative index is compared as such and rejected.
    return index >= 0 && index < std::ssize(table);
}

const LevelProgressIntervalVo& Row(Table table, int index)
{
    return table[static_cast<std::size_t>(index)];
}
} // namespace

std::int64_t LevelProgressIntervalVo::GetIntervalValueByPlayerLevel(int playerLevel, Table intervalList)
{
    if (intervalList.empty())
    {
        AnalyticsWrapper::TrackException(
            "LevelProgressIntervalVo/GetIntervalValueByPlayerLevel/ error: nemam definiciu intervalu" +
            std::to_string(playerLevel));
        return 0;
    }
    // The cap also ensures that the search below finds a row, so the index is not -1.
    const int level = std::min(playerLevel, intervalList.back().IntervalLimit);
    const int index = GetIntervalIndexByPlayerLevel(level, intervalList);
    const LevelProgressIntervalVo& row = Row(intervalList, index);
    if (index == 0)
        return std::abs(row.Step) == 1 ? row.Step * row.StepIncrease : 0;
    // In the shop table, level 75 lies 35 levels past the limit of 40, which makes 3 whole steps
    // of 10; the other 5 levels add nothing yet.
    const std::int64_t steps = (level - Row(intervalList, index - 1).IntervalLimit) / row.Step;
    return GetStepIncreaseLimitByIntervalIndex(index - 1, intervalList) + steps * row.StepIncrease;
}

int LevelProgressIntervalVo::GetIntervalIndexByPlayerLevel(int playerLevel, Table intervalList)
{
    // A level equal to a limit still belongs to that row: with limits 0, 40 and 100, level 40
    // gives index 1 and level 41 gives 2.
    const auto row = std::ranges::lower_bound(intervalList, playerLevel, {}, &LevelProgressIntervalVo::IntervalLimit);
    return row == intervalList.end() ? -1 : static_cast<int>(row - intervalList.begin());
}

std::int64_t LevelProgressIntervalVo::GetStepIncreaseLimitByIntervalIndex(int index, Table intervalList)
{
    if (!HasRow(intervalList, index))
        return -1;
    std::int64_t value = 0;
    for (int i = 0; i <= index; ++i)
        value += Row(intervalList, i).StepIncrease * GetSegmentsCountByIntervalIndexFromIntervalList(i, intervalList);
    return value;
}

int LevelProgressIntervalVo::GetSegmentsCountByIntervalIndexFromIntervalList(int index, Table intervalList)
{
    if (!HasRow(intervalList, index))
        return -1;
    const LevelProgressIntervalVo& row = Row(intervalList, index);
    // A first row with limit 0 spans no levels, yet has to count once, or the base value would
    // drop out of the sum.
    if (index == 0 && (row.IntervalLimit <= 0 || row.Step <= 0))
        return 1;
    const int start = index == 0 ? 0 : Row(intervalList, index - 1).IntervalLimit;
    return static_cast<int>((row.IntervalLimit - start) / row.Step);
}
} // namespace glimmerpot
