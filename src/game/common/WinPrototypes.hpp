#pragma once

#include "game/common/DrawRule.hpp"
#include "game/common/WinExpectationVo.hpp"
#include "game/common/WinPrototypeVo.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot
{

/// The outcome store: draws a multiplier from a machine's expectation table and picks a recorded screen worth it.
///
/// Every choice may give null; the machine then stops on the symbols that it filled in at random.
class WinPrototypes
{
public:
    /// All that the store needs of the world around it.
    struct Surroundings
    {
        RandomSource& random;
        /// The text of a resource file such as "BooksWinData.txt", or nothing if there is no such file.
        std::function<std::optional<std::string>(const std::string& fileName)> readList;
        std::function<void(const std::string& report)> reportError;
        /// The paid spins left until Tigers is to show its eye.
        std::function<int()> tigersEyeNextCounter;
    };

    explicit WinPrototypes(Surroundings surroundings);

    /// Loads the machine's two lists, unless it has winning records already. A damaged list is reported and stays
    /// empty.
    void InitWinData(std::string_view levelId);

    /// The outcome of one ordinary spin. `isLastSpin` says that the player cannot pay another one.
    Prototype GetPrototypeByBrainType(int brainType, std::string_view levelId, bool isLastSpin);

    /// The weighted draw: a win in bets, a negative feature code, or 0 for a loss.
    float GetWinMultiplierByBrainType(int brainType, std::string_view levelId);

    /// A winning record for a multiplier or a feature code. A miss is reported and gives the list's first record.
    Prototype GetRandomByWinMultiplier(float winmultiplier, std::string_view levelPrefabId);

    Prototype GetRandomLoosePrototype(std::string_view levelPrefabId, bool isLastSpin);

    /// The loaded lists, for the features that choose their own outcomes.
    const PrototypeLists& Lists(MachineId machine) const { return m_lists[IndexOf(machine)]; }

    /// A uniform pick among the records of one list that pass the filter; null if none does.
    Prototype GetRandomWhere(MachineId machine, ListKind kind, const PrototypeFilter& accepts);

private:
    void PrepareWinExpectations();
    PrototypeList JSONDeserialize(MachineId machine, ListKind kind) const;

    /// The machine of a level id; an unknown id is reported and counts as Zozidida.
    MachineId MachineOrFirst(std::string_view levelId, std::string_view complaint) const;

    DrawCircumstances DrawCircumstancesFor(MachineId machine, float multiplier);
    bool IsEyeDue() const;
    std::shared_ptr<WinPrototypeVo> Pick(const PrototypeList& list, const PrototypeFilter& accepts);
    void ReportMiss(const DrawRule& rule, float multiplier, std::string_view levelId) const;

    Surroundings m_surroundings;
    PerMachine<PrototypeLists> m_lists;
    PerMachine<std::vector<WinExpectationVo>> m_expectations;
};

} // namespace glimmerpot
