/*
 * Keeps each machine's winning and losing lists in memory and runs the bench's commands on them. A
 * list is read from the folder's JSON when first needed, unless Load or Generate has already put
 * one there; m_loaded remembers which are in. Commands that change lists write the binary files
 * afterwards, and Generate writes the JSON files too. The commands that draw at random share
 * m_random, so their results depend on what ran before, while Generate starts from the seed
 * itself.
 */
#include "tools/outcomes/Workshop.hpp"

#include "game/common/PrototypeFilter.hpp"
#include "game/common/PrototypeJson.hpp"
#include "tools/outcomes/CountLog.hpp"
#include "tools/outcomes/Recipe.hpp"
#include "tools/outcomes/Recorder.hpp"
#include "tools/outcomes/Verifier.hpp"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <future>
#include <mutex>

namespace glimmerpot
{
namespace
{

constexpr std::array LIST_KINDS{ListKind::Win, ListKind::Lose};

// Prints the highest row first, so row 0 is at the bottom: three rows come out as 2, 1, 0.
void PrintScreen(std::ostream& out, const SymbolGrid& grid)
{
    for (int row = grid.Rows() - 1; row >= 0; --row)
    {
        for (int reel = 0; reel < grid.Reels(); ++reel)
            fmt::print(out, "{:>3}", grid[{reel, row}]);
        fmt::print(out, "\n");
    }
    fmt::print(out, "symbols: {}\n", fmt::join(grid.Symbols(), " "));
}

} // namespace

Workshop::Workshop(ListFolder folder, std::uint64_t seed, std::ostream& out)
    : m_folder(std::move(folder)), m_seed(seed), m_random(seed), m_out(out)
{
}

// Makes the machines' lists in parallel. Each job gets the seed and not m_random, which the
// threads would otherwise share without a lock.
void Workshop::Generate(Machines machines)
{
    // Must be declared before the jobs. If one job throws, the destructors of the other futures
    // wait for their threads, which still use this lock and `make`.
    std::mutex outputLock;
    const auto make = [this, &outputLock](MachineId machine) {
        return FollowRecipe(machine, m_seed, [&](int done, int total) {
            const std::scoped_lock lock(outputLock);
            m_out << fmt::format("{}: {} of {} screens\n", InfoOf(machine).Name(), done, total) << std::flush;
        });
    };

    std::vector<std::pair<MachineId, std::future<PrototypeLists>>> jobs;
    for (const MachineId machine : machines)
        jobs.emplace_back(machine, std::async(std::launch::async, make, machine));
    for (auto& [machine, job] : jobs)
    {
        // Rethrows what the job threw. Nothing has been written to the folder by then, though
        // lists collected earlier have already replaced those in memory.
        m_lists[IndexOf(machine)] = job.get();
        // Without this mark, ListOf would read the old JSON over the new lists.
        m_loaded.insert({{machine, ListKind::Win}, {machine, ListKind::Lose}});
    }
    // An older draft left in place would be published over these lists by the next `load-binary ... save-json`.
    GenerateBinaryFilesByLevelId(machines);
    GenerateJSONFilesByLevelId(machines);
}

// Checks the JSON files of a folder, not the lists in memory, so a change counts only once it is
// saved in that form. Throws after all faults are printed.
void Workshop::Verify(const std::optional<std::string>& otherFolder, int fewestRecords) const
{
    Verifier verifier(m_out, fewestRecords);
    verifier.Verify(otherFolder ? ListFolder(*otherFolder) : m_folder);
    if (verifier.Faults() > 0)
        throw std::runtime_error(fmt::format("faults found in the lists: {}", verifier.Faults()));
    fmt::print(m_out, "All lists are sound.\n");
}

// Both lists are loaded before the work starts. If the work throws, no file is written.
void Workshop::TopUp(MachineId machine, const std::function<void(Generator&)>& work)
{
    Generator generator(machine, ListsOf(machine), m_random);
    work(generator);
    // Sorted before the write, so that the file holds the sorted order.
    if (machine == MachineId::Hunters)
        SortPrototypesByBetWinMultiplier(ListsOf(machine).wins);
    GenerateBinaryFilesByLevelId({&machine, 1});
    Count({&machine, 1});
}

void Workshop::Sort(Machines machines)
{
    for (const MachineId machine : machines)
        SortPrototypesByBetWinMultiplier(ListOf(machine, ListKind::Win));
    GenerateBinaryFilesByLevelId(machines);
}

void Workshop::MarkNiceLosses()
{
    OznacPeknePrehry(ListOf(MachineId::Hunters, ListKind::Lose));
    GenerateBinaryFilesByLevelId(std::array{MachineId::Hunters});
}

void Workshop::Count(Machines machines)
{
    for (const MachineId machine : machines)
    {
        fmt::print(m_out, "{}\n", InfoOf(machine).levelId);
        Logguj(m_out, machine, ListsOf(machine));
    }
}

// The winning lines come straight from the rules, so they are printed even for a screen that gets
// no record.
void Workshop::LogniInformacieOVyhre(MachineId machine, const SymbolGrid& grid) const
{
    PrintScreen(m_out, grid);
    for (const WinLineVo& win : MachineRules::Of(machine).Evaluate(grid))
        fmt::print(m_out, "line {}: {} cells of symbol {} pay {}\n", win._lineNumber, win._items.Count(),
                   win._symbolType, win._betWinMultiplier);

    const bool isZozidida = machine == MachineId::Zozidida;
    const auto [record, rejection] = VygenerujPrototype(machine, grid);
    if (record == nullptr)
        fmt::print(m_out, "{}\nnevhodny prototyp{}\n", rejection, isZozidida ? "" : " na vyhru");
    else
        fmt::print(m_out, "IsWin:{}{}BetWinMultiplier:{}\n", record->IsWin ? "True" : "False", isZozidida ? "" : " ",
                   record->BetWinMultiplier);
    if (record != nullptr && !RejectionInOwnBatch(machine, *record).empty())
        fmt::print(m_out, "its own batch leaves it out: {}\n", RejectionInOwnBatch(machine, *record));
}

void Workshop::ShowRandomScreen(MachineId machine, std::optional<int> changeChance)
{
    ReelBench bench(machine, m_random);
    bench.NaplnValceDebug(changeChance);
    LogniInformacieOVyhre(machine, bench.Window());
}

// Takes an index of any size or sign and wraps it round the list.
void Workshop::ZobrazVyhruNaIndexe(MachineId machine, std::int64_t index)
{
    const PrototypeList& wins = ListOf(machine, ListKind::Win);
    if (wins.empty())
        throw std::runtime_error(fmt::format("{} has no winning records", InfoOf(machine).Name()));

    // The remainder of a negative number is negative in C++, hence the added size: with 10 wins,
    // -1 gives 9 and 23 gives 3. The signed std::ssize keeps the sum signed, and an empty list,
    // which would divide by zero, is refused above.
    const auto wrapped = static_cast<std::size_t>((index % std::ssize(wins) + std::ssize(wins)) % std::ssize(wins));
    fmt::print(m_out, "record {} of {}\n", wrapped, wins.size());
    Show(machine, *wins[wrapped]);
}

// Picks among the losses already marked as nice, and marks none itself.
void Workshop::DajPeknuPrehru()
{
    const PrototypeList niceLosses = Select(ListOf(MachineId::Hunters, ListKind::Lose), filters::IsNiceLoss());
    if (niceLosses.empty())
        fmt::print(m_out, "no loss is marked as nice\n");
    else
        Show(MachineId::Hunters, *PickFrom(niceLosses, m_random));
}

PrototypeLists& Workshop::ListsOf(MachineId machine)
{
    // Called for the loading alone; the references returned are dropped.
    for (const ListKind kind : LIST_KINDS)
        ListOf(machine, kind);
    return m_lists[IndexOf(machine)];
}

PrototypeList& Workshop::ListOf(MachineId machine, ListKind kind)
{
    PrototypeList& list = m_lists[IndexOf(machine)][kind];
    // With no file the list keeps its content, and it is marked as loaded all the same, so the
    // folder is not asked again. If the read throws, the mark is not set and the next call tries
    // once more.
    if (!m_loaded.contains({machine, kind}))
        list = m_folder.Read(machine, kind, ListForm::Json).value_or(list);
    m_loaded.insert({machine, kind});
    return list;
}

// Tries every list before it throws, with all failures in one message. The lists that could be
// read stay loaded.
void Workshop::Load(Machines machines, ListForm form)
{
    std::vector<std::string> failures;
    for (const MachineId machine : machines)
        for (const ListKind kind : LIST_KINDS)
        {
            try
            {
                LoadList(machine, kind, form);
            }
            catch (const PrototypeListError& error)
            {
                failures.emplace_back(error.what());
            }
        }
    if (!failures.empty())
        throw PrototypeListError(fmt::to_string(fmt::join(failures, "\n")));
}

// Replaces the list even if it is already loaded, unlike ListOf.
void Workshop::LoadList(MachineId machine, ListKind kind, ListForm form)
{
    const std::string name = InfoOf(machine).ListFileName(kind, "");
    std::optional<PrototypeList> list = m_folder.Read(machine, kind, form);
    if (!list)
    {
        fmt::print(m_out, "{}: no file, the list stays as it is\n", name);
        // The list is not marked here, so if it was not loaded before, ListOf will still look for
        // its JSON file.
        return;
    }
    fmt::print(m_out, "{}: {} records loaded\n", name, list->size());
    m_lists[IndexOf(machine)][kind] = std::move(*list);
    m_loaded.insert({machine, kind});
}

void Workshop::Save(Machines machines, ListForm form)
{
    // Going through ListOf reads a list not yet loaded from its JSON first, so that an empty one
    // is not written in its place.
    for (const MachineId machine : machines)
        for (const ListKind kind : LIST_KINDS)
            m_folder.Write(machine, kind, form, ListOf(machine, kind));
}

// Evaluates the record's symbols afresh, so the output shows what the rules give and not the
// values stored in the record.
void Workshop::Show(MachineId machine, const WinPrototypeVo& record) const
{
    LogniInformacieOVyhre(machine, MachineRules::Of(machine).MakeGrid(record.SymbolTypes));
}

} // namespace glimmerpot
