/*
 * Fills reels, has each screen judged and offers the resulting record to a machine's lists. Random
 * batches go through FillReels, while the two Hunters sweeps plant symbols on freshly filled
 * reels. Both ways end in Offer, which drops unfit or held back records and leaves the final
 * decision to the collector. The two functions at the end work on lists that are already filled.
 */
#include "tools/outcomes/Generator.hpp"

#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "tools/outcomes/Recorder.hpp"
#include "tools/outcomes/YoloCombinations.hpp"

#include <algorithm>
#include <cassert>

namespace glimmerpot
{
namespace
{

// Offer compares these for exact equality, which works because a float holds such whole numbers
// exactly.
constexpr std::array FULL_SCREEN_MULTIPLIERS{22.F, 33.F, 44.F, 66.F, 88.F, 220.F};

} // namespace

std::optional<Batch> OwnBatchOf(MachineId machine)
{
    switch (machine)
    {
    case MachineId::Books:
    case MachineId::Zizavavad81: return Batch{.passes = 100'000, .isOwn = true};
    case MachineId::Lucky:
    case MachineId::RariDodod: return Batch{.passes = 1'000, .isOwn = true};
    case MachineId::Tigers:
    case MachineId::DureZuzera: return Batch{.passes = 10'000, .isOwn = true};
    case MachineId::DudodAzev2: return Batch{.passes = 500, .fill = Fill::Bars, .isOwn = true};
    // Zero passes is still a batch: the caller can tell it from the nullopt of a machine that has
    // none.
    case MachineId::DiruzOravid: return Batch{.passes = 0, .isOwn = true};
    default: return std::nullopt;
    }
}

Generator::Generator(MachineId machine, PrototypeLists& lists, RandomSource& random)
    : m_machine(machine), m_bench(machine, random), m_collector(machine, lists)
{
}

bool Generator::Suits(Fill fill, MachineId machine)
{
    switch (fill)
    {
    case Fill::Full: return machine == MachineId::DiruzOravid || machine == MachineId::DudodAzev2;
    case Fill::AlmostFull:
    case Fill::Sevens: return machine == MachineId::DiruzOravid;
    case Fill::Bars: return machine == MachineId::DudodAzev2;
    case Fill::LowAndWilds: return machine == MachineId::Hunters;
    default: return true;
    }
}

void Generator::Generuj(const Batch& batch)
{
    // With NDEBUG defined this check is gone, so the caller must keep to fills that suit the
    // machine.
    assert(Suits(batch.fill, m_machine));
    for (int pass = 0; pass < batch.passes; ++pass)
    {
        FillReels(batch);
        Offer(m_bench.Window(), batch.isOwn);
    }
}

void Generator::GenerujPoVyhernychLiniach()
{
    // With five reels, each symbol is tried on the first 2, 3, 4 and 5 cells of every line. The
    // reels are filled anew before each planting, and the cells outside it stay as filled, so the
    // screen may win more than the planted line.
    for (int symbol = 1; symbol <= HuntersSymbols::Pistolnik; ++symbol)
        for (const LineDefinitionVo& line : HuntersRules::Get().Lines())
            for (int length = 2; length <= InfoOf(m_machine).reels; ++length)
            {
                m_bench.NaplnValceDebug();
                for (int reel = 0; reel < length; ++reel)
                    m_bench.Plant(line.CellOn(reel), symbol);
                PridajDoZoznamuVyhier(m_bench.Window());
            }
}

void Generator::GenerujPoStlpcoch()
{
    const std::vector<ReelCombination> combinations = YoloCombinations(m_machine);
    for (int symbol = 1; symbol <= HuntersSymbols::Pistolnik; ++symbol)
        for (const ReelCombination& reels : combinations)
        {
            m_bench.NaplnValceDebug();
            // The combinations number reels from 1 and Plant counts from 0, so reel 1 becomes
            // column 0.
            for (const int reel : reels)
                for (int row = 0; row < InfoOf(m_machine).rows; ++row)
                    m_bench.Plant({reel - 1, row}, symbol);
            PridajDoZoznamuVyhier(m_bench.Window());
        }
}

bool Generator::PridajDoZoznamuVyhier(const SymbolGrid& grid)
{
    // Screens offered one by one are not held to the extra checks of the machine's own batch.
    return Offer(grid, false);
}

bool Generator::Offer(const SymbolGrid& grid, bool isOwnBatch)
{
    auto record = VygenerujPrototype(m_machine, grid).record;
    // The null test has to come first, since the second check reads the record.
    if (record == nullptr || (isOwnBatch && !RejectionInOwnBatch(m_machine, *record).empty()))
        return false;
    // While the flag is off, a Hunters record worth 44 stops here and one worth 45 goes on to the
    // collector.
    const bool isHeldBack = m_machine == MachineId::Hunters && !MozemUkladatPlnkovenasobky &&
                            std::ranges::count(FULL_SCREEN_MULTIPLIERS, record->BetWinMultiplier) > 0;
    return !isHeldBack && m_collector.AddPrototype(std::move(record));
}

void Generator::FillReels(const Batch& batch)
{
    // Full and AlmostFull use the batch's symbol; Random, Sevens and LowAndWilds use its chance of
    // change; Bars uses neither.
    switch (batch.fill)
    {
    case Fill::Random: return m_bench.NaplnValceDebug(batch.changeChance);
    case Fill::Full: return m_bench.NaplnValcePlnky(batch.symbol);
    case Fill::AlmostFull: return m_bench.NaplnValceSkoroPlnky(batch.symbol);
    case Fill::Sevens: return m_bench.NaplnValceSedmy(batch.changeChance);
    case Fill::Bars: return m_bench.NaplnValceBary();
    case Fill::LowAndWilds: return m_bench.NaplnValceDebugLow(batch.changeChance);
    }
}

void SortPrototypesByBetWinMultiplier(PrototypeList& wins)
{
    std::ranges::stable_sort(wins, {}, [](const auto& win) { return win->BetWinMultiplier; });
}

void OznacPeknePrehry(PrototypeList& huntersLosses)
{
    // Writes the flag for every loss, true or false, so an earlier mark does not survive. The list
    // must hold Hunters records.
    for (const auto& loss : huntersLosses)
        RecordAs<HuntersWinPrototypeVo>(*loss).NiceLoose =
            HuntersRules::IsNiceLoss(HuntersRules::Get().MakeGrid(loss->SymbolTypes));
}

} // namespace glimmerpot
