#pragma once

#include <cstdint>
#include <span>

namespace glimmerpot
{
/// One row of a staircase over the player level: up to IntervalLimit, the value rises by
/// StepIncrease every Step levels. A table's first row has limit 0 and step 1 and gives the base value.
struct LevelProgressIntervalVo
{
    using Table = std::span<const LevelProgressIntervalVo>;

    int IntervalLimit = 0;
    std::int64_t Step = 1;
    std::int64_t StepIncrease = 0;

    /// The value at a level; it stops rising after the last row. An empty table is reported and gives 0.
    static std::int64_t GetIntervalValueByPlayerLevel(int playerLevel, Table intervalList);
    /// The first row that covers the level, or -1.
    static int GetIntervalIndexByPlayerLevel(int playerLevel, Table intervalList);
    /// The value reached at the limit of a row; -1 beyond the table.
    static std::int64_t GetStepIncreaseLimitByIntervalIndex(int index, Table intervalList);
    /// The number of whole steps in a row; -1 beyond the table.
    static int GetSegmentsCountByIntervalIndexFromIntervalList(int index, Table intervalList);
};
} // namespace glimmerpot
