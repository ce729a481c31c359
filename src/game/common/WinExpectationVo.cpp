/*
 * Builds the tables that turn a sample number into a multiplier. A static model per machine holds
 * each multiplier with one count per brain; CreateWinExpectations copies one column at a time into
 * a table and then has RecountWinExpectationsList add the running sums. MultiplierAt searches
 * those sums, so they must be refreshed after a Count changes.
 */
#include "game/common/WinExpectationVo.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

/// A multiplier and its count under each of the three brains.
struct ModelRow
{
    // The members follow the columns of the models below. Swapping two counts would compile and
    // quietly give one brain the chances of another.
    float multiplier;
    int normal;
    int loose;
    int normal2;
};

struct PayoutModel
{
    // Wins and losses together. Zozidida's normal column adds up to 431, so 431 of its 2000
    // samples win and 1569 lose. Raising a count takes samples from the losses, and a column's sum
    // must not exceed this number, or its last rows lose samples.
    int sampleCount;
    std::vector<ModelRow> rows;
};

// The models are built on the first call and shared by later ones. An entry is found by its
// position alone, so the order must match IndexOf; the machine names beside the entries are
// comments that nothing checks.
const PayoutModel& PayoutModelOf(MachineId machine)
{
    // clang-format off
    static const PerMachine<PayoutModel> MODELS{{
        /* Zozidida */ {2000, {
            {   1,  80,  80,  80}, {   2,  80,  60,  70}, {   3,  80,  40,  70}, {   4,  80,  40,  60},
            {   5,   9,   3,   5}, {   6,   9,   3,   5}, {   7,   9,   3,   5}, {   8,   9,   3,   5},
            {   9,   9,   3,   9}, {  10,  18,   3,   9}, {  15,  18,   3,   9}, {  20,  16,  14,   8},
            {  30,   6,   5,   3}, {  40,   6,   5,   4}, { 100,   2,   1,   2},
        }},
        /* Books */ {2000, {
            {0.5F,  40,  40,  70}, {   1,  80,  60,  70}, {1.5F,  80,  40,  40}, {   2,  80,  40,  40},
            {2.5F,  80,  40,  40}, {   3,  40,  20,  20}, {   4,  40,  20,  20}, {   5,  40,  20,  20},
            {  10,  20,   9,  10}, {  15,  20,  10,   8}, {  20,  22,  10,   8}, {  -1,  12,   6,   8},
        }},
        /* DureZuzera */ {2000, {
            {   2,  40,  40,  80}, {   4,  80,  60,  80}, {   8, 120,  60,  80}, {  12,   4,   4,   4},
            {  16,  20,  10,   4}, {  20,   8,   4,   4}, {  24,   4,   2,   2}, {  32,   2,   1,   2},
            {  40,   2,   1,   2}, {  60,   2,   1,   2}, {  -1,  12,   6,   8},
        }},
        /* Zizavavad81 */ {2000, {
            {   1,  80,  80,  80}, {   2,  80,  60,  70}, {   3,  80,  40,  70}, {   4,  80,  40,  50},
            {   5,   9,   3,   9}, {   6,   9,   3,   9}, {   7,   9,   3,   8}, {   8,   9,   3,   8},
            {   9,   9,   3,   8}, {  10,  18,   3,   5}, {  15,  18,   3,   5}, {  20,  26,  14,   5},
            {  25,   4,   3,   4}, {  30,   4,   3,   3}, {  35,   4,   3,   3}, {  40,   4,   3,   3},
            {  60,   2,   1,   2},
        }},
        /* Lucky */ {2000, {
            {0.1F,  20,  20,  10}, {0.2F,  20,  20,  10}, {0.3F,  20,  20,  10}, {0.4F,  20,  20,  10},
            {0.5F,  20,  20,  10}, {0.6F,  20,  20,  10}, {0.7F,  20,  20,  10}, {0.8F,  20,  20,  10},
            {0.9F,  20,  20,  10}, {   1,  50,  50,  50}, {1.5F,  50,  50,  50}, {   2,  80,  80,  70},
            {   4, 120, 120,  80}, {   6,   9,   9,   9}, {   8,   9,   9,   9}, {  10,  18,   9,   8},
            {  12,  18,   9,   8}, {  16,  12,   6,   5}, {  20,  20,  10,   5}, {  30,  10,   5,   5},
            {  40,   6,   3,   6}, {  -1,  12,   6,   8},
        }},
        /* DudodAzev2 */ {2000, {
            {   1,  80,  80,  90}, {   2,  80,  60,  80}, {   3,  80,  40,  80}, {   4,  80,  40,  50},
            {   6,  12,   6,  10}, {   9,  10,   5,   9}, {  12,  20,   5,   9}, {  18,  10,   3,   8},
            {  20,  30,  15,   8}, {  27,  10,   4,   4}, {  30,   4,   2,   3}, {  54,   4,   2,   3},
            {  66,   4,   2,   3},
        }},
        /* DiruzOravid */ {2000, {
            {   1,  80,  80,  80}, {   2,  80,  60,  80}, {   3,  80,  40,  70}, {   4,  80,  40,  70},
            {   5,   9,   3,   8}, {   6,   9,   3,   8}, {   7,   9,   3,   8}, {   8,   9,   3,   8},
            {   9,   9,   3,   8}, {  10,   6,   3,   5}, {  15,   6,   3,   5}, {  20,  26,  15,   5},
            {  30,   6,   3,   4}, {  40,   2,   1,   2}, { 100,   2,   1,   1}, {  -1,  10,  10,   8},
            {  -2,  10,   3,   5},
        }},
        /* Tigers */ {2000, {
            {0.5F,  50,  50,  50}, {   1,  50,  30,  50}, {1.5F,  75,  40,  70}, {   2,  75,  40,  70},
            {   3,  75,  40,  40}, {   4,  75,  40,  40}, {   5,   5,   3,   5}, {   6,   5,   3,   5},
            {   9,   5,   3,   5}, {  10,  10,   3,   4}, {  12,  10,   3,   4}, {  15,  10,   3,   4},
            {  20,  18,   9,   4}, {  40,   2,   1,   2}, {  60,   2,   1,   2}, {  -1,  12,  10,  10},
            {  -2,   8,   3,   8},
        }},
        /* Hunters */ {10000, {
            {   1, 400, 600, 400}, {   2, 400, 600, 400}, {   3, 400, 400, 300}, {   4, 400, 400, 300},
            {   5,  50, 200,  80}, {   6,  50, 100,  50}, {   7,  50,  35,  50}, {   8,  50,  35,  50},
            {   9,  50,  35,  50}, {  10,  50,  61,  30}, {  15,  30,  25,  15}, {  20,   8,  25,   4},
            {  22,   6,  15,   4}, {  25,   5,  25,   4}, {  30,   2,  15,   2}, {  33,   3,  10,   3},
            {  35,   5,  10,   2}, {  40,   2,  10,   1}, {  44,   3,  10,   1}, {  60,   1,   6,   1},
            {  66,   1,   6,   1}, {  80,   1,   4,   1}, {  88,   1,   4,   1}, { 100,   1,   4,   1},
            { 200,   1,   1,   1}, { 220,   1,   1,   1}, { 300,   1,   1,   1}, { -20,  15, 100,  10},
            { -40,  17,   0,   5}, { -60,   5,   0,   5}, { -80,   4,   0,   4}, {-120,   1,   0,   1},
            {-200,   1,   0,   1}, {-300,   1,   0,   1},
        }},
        /* RariDodod */ {2000, {
            {0.5F,  40,  40,  40}, {   1,  40,  40,  40}, {1.5F,  80,  40,  80}, {   2,  80,  40,  80},
            {   3,  80,  40,  70}, {   4,  80,  40,  70}, {   5,   6,   5,   6}, {   6,   6,   5,   6},
            {   8,   6,   5,   6}, {   9,   6,   5,   6}, {  10,  12,   5,   5}, {  12,  12,   3,   5},
            {  15,  12,   3,   5}, {  20,  30,  15,   5}, {  25,   4,   2,   4}, {  30,   2,   2,   2},
            {  40,   2,   1,   2}, {  50,   2,   1,   1}, {  60,   2,   1,   1}, {  80,   2,   1,   1},
        }},
    }};
    // clang-format on
    return MODELS[IndexOf(machine)];
}

// The member pointer chooses the column, so one loop serves all three brains. Rows with a count of
// 0 are copied too, such as -40 for Hunters under the loose brain.
WinExpectationVo MakeTable(const PayoutModel& model, int brainType, int ModelRow::*count)
{
    WinExpectationVo table{brainType, model.sampleCount, {}};
    // The last 0 is SumCount, which stays unset until the recount.
    for (const ModelRow& row : model.rows)
        table.MultiplierChanceList.push_back({row.multiplier, row.*count, 0});
    return table;
}

} // namespace

std::vector<WinExpectationVo> WinExpectationVo::CreateWinExpectations(MachineId machine)
{
    const PayoutModel& model = PayoutModelOf(machine);
    // Brain and column are paired by hand. ModelRow has loose before normal2, while the tables
    // come out the other way round.
    std::vector tables{MakeTable(model, WIN_EXPECTATION_BRAIN_NORMAL, &ModelRow::normal),
                       MakeTable(model, WIN_EXPECTATION_BRAIN_NORMAL2, &ModelRow::normal2),
                       MakeTable(model, WIN_EXPECTATION_BRAIN_LOOSE, &ModelRow::loose)};
    // Without this call the sums would all be 0, and MultiplierAt would report a loss for every
    // valid sample.
    RecountWinExpectationsList(tables);
    return tables;
}

void WinExpectationVo::RecountWinExpectationsList(std::vector<WinExpectationVo>& tables)
{
    for (WinExpectationVo& table : tables)
    {
        // Starts anew for each table and overwrites the old sums, so the recount can be repeated
        // at will.
        int sum = 0;
        for (MultiplierChanceVo& row : table.MultiplierChanceList)
        {
            // The sum includes the row itself. The normal table of Books begins with counts 40, 80
            // and 80, which gives 40, 120 and 200: samples 0 to 39 pay 0.5 and 40 to 119 pay 1.
            sum += row.Count;
            row.SumCount = sum;
        }
    }
}

float WinExpectationVo::MultiplierAt(int sample) const
{
    // Finds the first row whose sum is greater than the sample. In Zozidida's normal table, 79
    // gives 1 and 80 already gives 2; a lower bound would leave 80 with the first row. A row with
    // count 0 has the same sum as the row before it and is therefore never chosen. The search
    // needs sums that never fall, so no Count may be negative.
    const auto row = std::ranges::upper_bound(MultiplierChanceList, sample, {}, &MultiplierChanceVo::SumCount);
    // The normal sums of Books end at 554: sample 553 still gives -1, and 554 is a loss. An empty
    // table gives only losses.
    return row == MultiplierChanceList.end() ? 0 : row->Multiplier;
}

} // namespace glimmerpot
