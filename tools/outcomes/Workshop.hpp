#pragma once

#include "platform/core/RandomSource.hpp"
#include "tools/outcomes/Generator.hpp"
#include "tools/outcomes/ListFolder.hpp"

#include <functional>
#include <iosfwd>
#include <set>
#include <span>

namespace glimmerpot
{

/// The lists that an author works on during one run of the tool, and all that can be done to them.
///
/// A machine starts from the lists that the game reads. Whatever changes them saves the result in the binary form
/// only; the game sees it after UlozAkoJSON. An action that fails throws std::runtime_error.
class Workshop
{
public:
    using Machines = std::span<const MachineId>;

    Workshop(ListFolder folder, std::uint64_t seed, std::ostream& out);

    /// Makes the machines' lists from nothing, side by side, and saves them for the game.
    void Generate(Machines machines);

    /// Checks the lists that the game reads, here or in another folder, and fails on any fault.
    void Verify(const std::optional<std::string>& otherFolder, int fewestRecords) const;

    /// Lets `work` add to a machine's lists, then saves and counts them.
    void TopUp(MachineId machine, const std::function<void(Generator&)>& work);

    void Sort(Machines machines);
    void MarkNiceLosses();
    void Count(Machines machines);

    /// Prints a screen and what it is worth.
    void LogniInformacieOVyhre(MachineId machine, const SymbolGrid& grid) const;
    void ShowRandomScreen(MachineId machine, std::optional<int> changeChance);

    /// Prints a record of the winning list. The index wraps round at both ends.
    void ZobrazVyhruNaIndexe(MachineId machine, std::int64_t index);

    /// Prints one of the Hunters losses that are marked as nice.
    void DajPeknuPrehru();

    /// The loads replace each list that has a sound file and leave the others; a damaged file then fails the action.
    void NacitajBinarky(Machines machines) { Load(machines, ListForm::Binary); }
    void NacitajJSON(Machines machines) { Load(machines, ListForm::Json); }
    void GenerateBinaryFilesByLevelId(Machines machines) { Save(machines, ListForm::Binary); }
    void GenerateJSONFilesByLevelId(Machines machines) { Save(machines, ListForm::Json); }

private:
    PrototypeLists& ListsOf(MachineId machine);
    PrototypeList& ListOf(MachineId machine, ListKind kind);
    void Load(Machines machines, ListForm form);
    void LoadList(MachineId machine, ListKind kind, ListForm form);
    void Save(Machines machines, ListForm form);
    void Show(MachineId machine, const WinPrototypeVo& record) const;

    ListFolder m_folder;
    std::uint64_t m_seed;
    RandomSource m_random;
    std::ostream& m_out;
    PerMachine<PrototypeLists> m_lists;
    /// The lists that no longer wait to be read from the game's files.
    std::set<std::pair<MachineId, ListKind>> m_loaded;
};

} // namespace glimmerpot
