#pragma once

#include "game/common/MachineInfo.hpp"

#include <vector>

namespace glimmerpot
{

/// One row of an expectation table.
struct MultiplierChanceVo
{
    /// A win in bets or, where negative, one of the machine's feature codes.
    float Multiplier = 0;
    /// How many of the table's samples give this row.
    int Count = 0;
    /// The Count of this row and of all rows before it.
    int SumCount = 0;
};

/// How often each multiplier comes up under one brain. The samples that no row covers are losses.
struct WinExpectationVo
{
    static constexpr int WIN_EXPECTATION_BRAIN_NORMAL = 1;
    static constexpr int WIN_EXPECTATION_BRAIN_LOOSE = 2;
    static constexpr int WIN_EXPECTATION_BRAIN_NORMAL2 = 3;
    static constexpr int WIN_EXPECTATION_BRAIN_JACKPOT_MINOR = 4;
    static constexpr int WIN_EXPECTATION_BRAIN_JACKPOT_MAJOR = 5;
    static constexpr int WIN_EXPECTATION_BRAIN_JACKPOT_GRAND = 6;
    static constexpr int WIN_EXPECTATION_BRAIN_FEATURE_GAME = 7;

    /// A machine's tables for the brains 1, 3 and 2, in this order. The other brains have none.
    static std::vector<WinExpectationVo> CreateWinExpectations(MachineId machine);

    /// Fills in the SumCount of every row.
    static void RecountWinExpectationsList(std::vector<WinExpectationVo>& tables);

    /// The multiplier for a sample from 0 to SampleCount - 1; 0 for a loss.
    float MultiplierAt(int sample) const;

    int BrainType = 0;
    int SampleCount = 0;
    std::vector<MultiplierChanceVo> MultiplierChanceList;
};

} // namespace glimmerpot
