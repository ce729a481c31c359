#pragma once

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/components/PlayCounters.hpp"

#include <set>
#include <string>
#include <vector>

namespace glimmerpot
{
/// The counters of the whole run and of the current series, which is the spins between two closings.
class PlayStatistics
{
public:
    PlayCounters run;
    std::set<std::string> machinesPlayed;

    PlayCounters series;
    bool isSeriesOpen = false;
    double seriesStartTime = 0;
    std::int64_t seriesStartBalance = 0;
    std::vector<std::int64_t> seriesBalances;

    void OpenSeries(std::int64_t balance)
    {
        series = {};
        series.lowestBalance = series.highestBalance = seriesStartBalance = balance;
        seriesBalances.clear();
        isSeriesOpen = true;
    }

    void NoteBalance(std::int64_t balance, std::int64_t win)
    {
        seriesBalances.push_back(MathHelper::SaturatingAdd(balance, win));
    }

    /// Runs one of the counting operations on the series and on the run.
    template <class Operation, class... Arguments>
    void Count(Operation operation, Arguments... arguments)
    {
        (series.*operation)(arguments...);
        (run.*operation)(arguments...);
    }
};
} // namespace glimmerpot
