/*
 * Compares each stored record with a fresh evaluation of its own symbols, then weighs the lists as
 * a whole: how many records each class of request finds, and whether a feature's spins can keep
 * retriggering it. A folder is checked machine by machine through the same path as lists in
 * memory. Faults are printed and counted rather than thrown, so one run reports them all, and the
 * count runs on over successive calls.
 */
#include "tools/outcomes/Verifier.hpp"

#include "game/common/PrototypeJson.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "tools/outcomes/OutcomeClass.hpp"
#include "tools/outcomes/Recorder.hpp"
#include "tools/outcomes/SpinGrant.hpp"

#include <fmt/ostream.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{

/// The members that a screen does not decide: three are written by the draw, one by the author.
constexpr std::array<std::string_view, 4> FREE_KEYS{"IsLow", "BonusGameMultiplier", "FeatureBetWinMultiplier",
                                                    "NiceLoose"};

// Compares the values behind the two pointers, not the pointers. Both fields must be the same
// member: std::get throws if their types differ.
bool HaveSameValue(const PrototypeField& first, const PrototypeField& second)
{
    return std::visit([&second](auto* value) { return *value == *std::get<decltype(value)>(second.value); },
                      first.value);
}

// Pairs the fields by position, so ListFields must give the same members in the same order for
// both records. Reports the first difference alone.
std::optional<std::string> FindDifference(WinPrototypeVo& stored, WinPrototypeVo& evaluated)
{
    PrototypeFields storedFields;
    PrototypeFields evaluatedFields;
    stored.ListFields(storedFields);
    evaluated.ListFields(evaluatedFields);
    for (std::size_t index = 0; index < storedFields.size(); ++index)
    {
        const PrototypeField& field = storedFields[index];
        if (std::ranges::count(FREE_KEYS, field.key) == 0 && !HaveSameValue(field, evaluatedFields[index]))
            return fmt::format("{} is not what the screen gives", field.key);
    }
    return std::nullopt;
}

// Returns the first fault found. The symbol count comes first, since the steps after it build a
// grid from those symbols.
std::optional<std::string> FindFault(MachineId machine, ListKind kind, WinPrototypeVo& record)
{
    if (std::ssize(record.SymbolTypes) != InfoOf(machine).CellCount())
        return fmt::format("it holds {} symbols, not {}", record.SymbolTypes.size(), InfoOf(machine).CellCount());
    if (record.IsWin != (kind == ListKind::Win))
        return "it belongs in the other list";

    const SymbolGrid grid = MachineRules::Of(machine).MakeGrid(record.SymbolTypes);
    // The comparison at the end skips NiceLoose, so a wrong mark has to be caught here. The check
    // goes one way: an unmarked loss passes even if a reel is full.
    if (machine == MachineId::Hunters && filters::IsNiceLoss()(record) && !HuntersRules::IsNiceLoss(grid))
        return "it is marked as a nice loss, but no reel is full of one symbol";

    const Recording evaluated = VygenerujPrototype(machine, grid);
    if (evaluated.record == nullptr)
        return fmt::format("the screen is unfit: {}", evaluated.rejection);
    return FindDifference(record, *evaluated.record);
}

} // namespace

void Verifier::Verify(MachineId machine, const PrototypeLists& lists)
{
    fmt::print(m_out, "{}: {} winning and {} losing records\n", InfoOf(machine).Name(), lists.wins.size(),
               lists.losses.size());
    VerifyRecords(machine, ListKind::Win, lists.wins);
    VerifyRecords(machine, ListKind::Lose, lists.losses);
    VerifyClasses(machine, lists);
    VerifyRetriggers(machine, lists);
}

void Verifier::Verify(const ListFolder& folder)
{
    for (const MachineInfo& machine : MACHINES)
    {
        const auto read = [&](ListKind kind) {
            // A missing file counts as an empty list, which then shows up as classes with too few
            // records.
            return folder.Read(machine.id, kind, ListForm::Json).value_or(PrototypeList());
        };
        // Caught inside the loop, so an unreadable list costs this machine its check but not the
        // machines after it.
        try
        {
            Verify(machine.id, {read(ListKind::Win), read(ListKind::Lose)});
        }
        catch (const PrototypeListError& error)
        {
            ReportFault(error.what());
        }
    }
}

void Verifier::ReportFault(const std::string& fault)
{
    ++m_faults;
    fmt::print(m_out, "FAULT {}\n", fault);
}

void Verifier::VerifyRecords(MachineId machine, ListKind kind, const PrototypeList& list)
{
    for (std::size_t index = 0; index < list.size(); ++index)
        if (const std::optional<std::string> fault = FindFault(machine, kind, *list[index]))
            ReportFault(fmt::format("{}, record {}: {}", InfoOf(machine).ListFileName(kind), index, *fault));
}

void Verifier::VerifyClasses(MachineId machine, const PrototypeLists& lists)
{
    for (const OutcomeClass& requested : OutcomeClass::RequestedOf(machine))
    {
        const int count = requested.CountIn(lists);
        fmt::print(m_out, "{:>7}  {}\n", count, requested.name);
        // With 5 needed, a count of 5 passes and 4 is a fault.
        if (count < m_fewestRecords)
            ReportFault(fmt::format("{}, {}: {} records, but {} needed", InfoOf(machine).Name(), requested.name, count,
                                    m_fewestRecords));
    }
}

void Verifier::VerifyRetriggers(MachineId machine, const PrototypeLists& lists)
{
    for (const SpinGrant& grant : SpinGrant::OfFeature(machine, lists))
    {
        const std::string name = fmt::format("retriggers expected of {}", grant.name);
        fmt::print(m_out, "{:>7.2f}  {}\n", grant.retriggers, name);
        // Tests the unrounded value: 0.996 prints as 1.00 and still passes.
        if (grant.retriggers >= 1)
            ReportFault(fmt::format("{}, {}: the feature may never end", InfoOf(machine).Name(), name));
    }
}

} // namespace glimmerpot
