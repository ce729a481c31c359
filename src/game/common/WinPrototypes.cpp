/*
 * Turns a brain type into a recorded screen in two draws: first a multiplier from the machine's
 * expectation table, then a record that fits it. A multiplier of 0 leads to the list of losses,
 * anything else to the list of wins by way of a DrawRule. The tables are ready after construction,
 * but a machine's lists stay empty until InitWinData has run for it. The draws share one random
 * source, so the number and order of the calls to it decide which outcomes follow.
 */
#include "game/common/WinPrototypes.hpp"

#include "game/common/Multipliers.hpp"
#include "game/common/PrototypeJson.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RandomSource.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace glimmerpot
{

// The random source is held by reference and must outlive the store.
WinPrototypes::WinPrototypes(Surroundings surroundings) : m_surroundings(std::move(surroundings))
{
    PrepareWinExpectations();
}

void WinPrototypes::InitWinData(std::string_view levelId)
{
    const std::optional<MachineId> machine = FindMachine(levelId);
    // The list of wins alone decides. If it came out empty, the next call reads both files again;
    // an unknown level id loads nothing.
    if (machine && Lists(*machine).wins.empty())
        m_lists[IndexOf(*machine)] = {JSONDeserialize(*machine, ListKind::Win),
                                      JSONDeserialize(*machine, ListKind::Lose)};
}

Prototype WinPrototypes::GetPrototypeByBrainType(int brainType, std::string_view levelId, bool isLastSpin)
{
    const float multiplier = GetWinMultiplierByBrainType(brainType, levelId);
    // Negative feature codes go to the list of wins too, since they do not match 0.
    return MultipliersMatch(multiplier, 0) ? GetRandomLoosePrototype(levelId, isLastSpin)
                                           : GetRandomByWinMultiplier(multiplier, levelId);
}

float WinPrototypes::GetWinMultiplierByBrainType(int brainType, std::string_view levelId)
{
    const MachineId machine = MachineOrFirst(levelId, "GetWinMultiplierByBrainType/ error:- unexpected else levelId: ");
    const std::vector<WinExpectationVo>& tables = m_expectations[IndexOf(machine)];
    const auto table = std::ranges::find(tables, brainType, &WinExpectationVo::BrainType);
    if (table == tables.end())
    {
        Log::Warning("==== NENI ZADEFINOVANY MOZOG PRE HRU:{} {}", levelId, brainType);
        // GetPrototypeByBrainType turns this 0 into an ordinary loss, so an undefined brain type
        // still gets a spin.
        return 0;
    }
    return table->MultiplierAt(m_surroundings.random.Range(0, table->SampleCount));
}

Prototype WinPrototypes::GetRandomByWinMultiplier(float winmultiplier, std::string_view levelPrefabId)
{
    if (const std::optional<MachineId> machine = FindMachine(levelPrefabId))
    {
        const PrototypeList& wins = Lists(*machine).wins;
        // Building the circumstances may use up a random number before the pick takes its own.
        // Swapping the two steps would change which record a given random sequence leads to.
        const DrawRule rule = DrawRule::For(*machine, winmultiplier, DrawCircumstancesFor(*machine, winmultiplier));
        if (const auto record = Pick(wins, rule.accepts))
        {
            // The stamp writes into the stored record itself, not into a copy, so what it sets
            // stays there for later draws of the same record until it is overwritten.
            if (rule.stamp)
                rule.stamp(*record);
            return record;
        }
        ReportMiss(rule, winmultiplier, levelPrefabId);
        // The first record is returned without a stamp, whatever it is worth.
        if (!wins.empty())
            return wins.front();
    }
    ReportMiss({}, winmultiplier, levelPrefabId);
    return nullptr;
}

Prototype WinPrototypes::GetRandomLoosePrototype(std::string_view levelPrefabId, bool isLastSpin)
{
    const MachineId machine =
        MachineOrFirst(levelPrefabId, "GetRandomLoosePrototype/ error:- unexpected return levelId:");
    const PrototypeList& losses = Lists(machine).losses;
    // Tigers losses must agree with the eye counter, so there is no second try over the whole
    // list, and isLastSpin plays no part.
    if (machine == MachineId::Tigers)
        return Pick(losses, filters::ShowsTigerEye(IsEyeDue()));
    // Without a nice loss in the list, the last spin falls through to the pick among all losses.
    if (machine == MachineId::Hunters && isLastSpin)
        if (Prototype niceLoss = Pick(losses, filters::IsNiceLoss()))
            return niceLoss;
    return PickFrom(losses, m_surroundings.random);
}

Prototype WinPrototypes::GetRandomWhere(MachineId machine, ListKind kind, const PrototypeFilter& accepts)
{
    return Pick(Lists(machine)[kind], accepts);
}

void WinPrototypes::PrepareWinExpectations()
{
    for (const MachineInfo& machine : MACHINES)
        m_expectations[IndexOf(machine.id)] = WinExpectationVo::CreateWinExpectations(machine.id);
}

PrototypeList WinPrototypes::JSONDeserialize(MachineId machine, ListKind kind) const
{
    const std::string fileName = InfoOf(machine).ListFileName(kind);
    try
    {
        const std::optional<std::string> text = m_surroundings.readList(fileName);
        // A file that does not exist gives an empty list without a report; a report is made for
        // text that cannot be read as a list.
        return text ? ReadPrototypesJson(machine, *text) : PrototypeList();
    }
    catch (const PrototypeListError& error)
    {
        m_surroundings.reportError(fmt::format("WinPrototypesJSONDeserialize/ error:{}: {}", fileName, error.what()));
        return {};
    }
}

MachineId WinPrototypes::MachineOrFirst(std::string_view levelId, std::string_view complaint) const
{
    const std::optional<MachineId> machine = FindMachine(levelId);
    if (!machine)
        m_surroundings.reportError(fmt::format("WinPrototypes{}{}", complaint, levelId));
    return machine.value_or(MachineId::Zozidida);
}

DrawCircumstances WinPrototypes::DrawCircumstancesFor(MachineId machine, float multiplier)
{
    // The roll is taken for the feature code alone, so an ordinary Books win uses no random number
    // here.
    if (machine == MachineId::Books && MultipliersMatch(multiplier, FEATURE_CODE))
        return {.bookRoll = m_surroundings.random.Range(0, 100)};
    if (machine == MachineId::Tigers)
        return {.isEyeDue = IsEyeDue()};
    if (machine == MachineId::RariDodod)
        return {.prefersFeature = m_surroundings.random.Value() > 0.5F};
    return {};
}

bool WinPrototypes::IsEyeDue() const
{
    // Both wins and losses of Tigers ask this: with the counter at 3 the eye is not due, at 0 it
    // is.
    return m_surroundings.tigersEyeNextCounter() == 0;
}

std::shared_ptr<WinPrototypeVo> WinPrototypes::Pick(const PrototypeList& list, const PrototypeFilter& accepts)
{
    return PickFrom(Select(list, accepts), m_surroundings.random);
}

void WinPrototypes::ReportMiss(const DrawRule& rule, float multiplier, std::string_view levelId) const
{
    // A rule may name its own number for the message; otherwise the multiplier that was asked for
    // is shown.
    const std::string number = rule.missNumber ? fmt::to_string(*rule.missNumber) : fmt::to_string(multiplier);
    const std::string miss = fmt::format("{}{} levelId: {}", rule.missText, number, levelId);
    if (rule.missIsOnlyLogged)
        Log::Error("{}", miss);
    else
        m_surroundings.reportError("WinPrototypesGetRandomByWinMultiplier" + miss);
}

} // namespace glimmerpot
