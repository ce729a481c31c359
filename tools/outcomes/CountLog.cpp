/*
 * Prints a tally of a machine's two lists: a line for each logged multiplier, then one for each
 * feature, then the totals. Both groups are built first as OutcomeClass values, a label with a
 * filter, and Logguj counts each one as it prints it. A class without a source is looked for among
 * the wins. Nothing keeps the classes apart, so one record may be counted in several lines and the
 * counts need not add up to the total.
 */
#include "tools/outcomes/CountLog.hpp"

#include "game/common/Multipliers.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"
#include "tools/outcomes/OutcomeClass.hpp"

#include <fmt/ostream.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{

using namespace filters;

/// Hunters also logs every other multiplier that its list holds.
std::vector<float> LoggedMultipliers(MachineId machine, const PrototypeList& wins)
{
    // The two iterators come from separate calls, so WantedMultipliers has to hand out the same
    // storage each time.
    std::vector<float> logged(WantedMultipliers(machine).begin(), WantedMultipliers(machine).end());
    if (machine != MachineId::Hunters)
        return logged;
    // Compares with the growing list, so a multiplier that many wins share is added once, at its
    // first appearance: wins of 7, 7 and 9 add 7 and 9.
    for (const auto& win : wins)
        if (std::ranges::none_of(logged,
                                 [&win](float known) { return MultipliersMatch(known, win->BetWinMultiplier); }))
            logged.push_back(win->BetWinMultiplier);
    return logged;
}

// Governs the losing total at the end and also the spacing of the multiplier lines, which have one
// space after the dash here and two elsewhere.
bool LogsItsLosses(MachineId machine)
{
    return machine == MachineId::Hunters || machine == MachineId::RariDodod;
}

std::vector<OutcomeClass> MultiplierLines(MachineId machine, const PrototypeList& wins)
{
    std::vector<OutcomeClass> lines;
    for (const float multiplier : LoggedMultipliers(machine, wins))
    {
        if (machine == MachineId::Tigers)
        {
            lines.push_back({fmt::format("{} classic - ", multiplier), AllOf(Pays(multiplier), ShowsTigerEye(false))});
            lines.push_back({fmt::format("{} eye -  ", multiplier), AllOf(Pays(multiplier), ShowsTigerEye(true))});
        }
        else
            lines.push_back({fmt::format("{} -{}", multiplier, LogsItsLosses(machine) ? " " : "  "), Pays(multiplier)});
    }
    return lines;
}

PrototypeFilter ShowsLuckyScatters(int count)
{
    // Wants the exact number: a screen with four scatters is counted under 4 and not under 3.
    return [count](const WinPrototypeVo& record) {
        return std::ranges::count(record.SymbolTypes, LuckySymbols::Scatter) == count;
    };
}

std::vector<OutcomeClass> FeatureLines(MachineId machine)
{
    constexpr auto BOOKS = &BooksWinPrototypeVo::PocetKnih;
    const PrototypeFilter isTigersBonus = Has(&TigersWinPrototypeVo::IsBonusGame, true);
    switch (machine)
    {
    case MachineId::Books:
        return {{"knihy 3 -  ", Has(BOOKS, 3)}, {"knihy 4 -  ", Has(BOOKS, 4)}, {"knihy 5 -  ", Has(BOOKS, 5)}};
    case MachineId::DureZuzera: return {{"ChipChance: ", IsPlainChipChance()}};
    case MachineId::Lucky:
        return {{"scattre 3 -  ", ShowsLuckyScatters(3)},
                {"scattre 4 -  ", ShowsLuckyScatters(4)},
                {"scattre 5 -  ", ShowsLuckyScatters(5)}};
    case MachineId::DiruzOravid:
        return {{"Feature game low  -  ", Has(&DiruzOravidWinPrototypeVo::IsFeatureLow, true)},
                {"Feature game high  -  ", Has(&DiruzOravidWinPrototypeVo::IsFeatureHigh, true)}};
    case MachineId::Tigers:
        // The last two lines must name LOSSES, because the default source would count their
        // filters among the wins.
        return {{"Bonus game classic -  ", AllOf(isTigersBonus, ShowsTigerEye(false))},
                {"Bonus game eye -  ", AllOf(isTigersBonus, ShowsTigerEye(true))},
                {"Neyvherne classic -  ", ShowsTigerEye(false), OutcomeClass::LOSSES},
                {"Neyvherne eye -  ", ShowsTigerEye(true), OutcomeClass::LOSSES}};
    case MachineId::Hunters: return {{"Bonus game classic -  ", Has(&HuntersWinPrototypeVo::IsBonusGame, true)}};
    case MachineId::RariDodod: return {{"Bonus game classic -  ", Has(&RariDododWinPrototypeVo::IsFeature, true)}};
    default: return {};
    }
}

} // namespace

void Logguj(std::ostream& out, MachineId machine, const PrototypeLists& lists)
{
    for (const auto& lines : {MultiplierLines(machine, lists.wins), FeatureLines(machine)})
        for (const OutcomeClass& line : lines)
            fmt::print(out, "{}{}\n", line.name, line.CountIn(lists));

    // This total covers the winning list alone.
    fmt::print(out, "CELKOM: {}\n", lists.wins.size());
    if (LogsItsLosses(machine))
        fmt::print(out, "Neyvherne celkom -  {}\n", lists.losses.size());
}

} // namespace glimmerpot
