#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace glimmerpot
{

/// The ten machines, in the order of the outcome store.
enum class MachineId
{
    Zozidida,
    Books,
    DureZuzera,
    Zizavavad81,
    Lucky,
    DudodAzev2,
    DiruzOravid,
    Tigers,
    Hunters,
    RariDodod,
};

/// Which of a machine's two outcome lists is meant.
enum class ListKind
{
    Win,
    Lose,
};

/// The names and the size of a machine.
struct MachineInfo
{
    MachineId id;
    std::string_view levelId;
    /// What the machine's resources and classes are named after; only Zozidida's differs from its name.
    std::string_view resourcePrefix;
    int reels;
    int rows;
    /// Symbol ids run from 1 to this.
    int symbolCount;

    /// The level id without its folder: "Books".
    std::string_view Name() const;

    /// The file of one outcome list among the resources: "BooksWinData.txt".
    std::string ListFileName(ListKind kind, std::string_view extension = ".txt") const;

    constexpr int CellCount() const { return reels * rows; }
    constexpr bool HasSymbol(int symbol) const { return symbol >= 1 && symbol <= symbolCount; }
};

inline constexpr std::array<MachineInfo, 10> MACHINES{{
    {MachineId::Zozidida, "Levels/Zozidida", "Dududuro", 5, 3, 9},
    {MachineId::Books, "Levels/Books", "Books", 5, 3, 10},
    {MachineId::DureZuzera, "Levels/DureZuzera", "DureZuzera", 3, 3, 9},
    {MachineId::Zizavavad81, "Levels/Zizavavad81", "Zizavavad81", 4, 3, 8},
    {MachineId::Lucky, "Levels/Lucky", "Lucky", 5, 4, 10},
    {MachineId::DudodAzev2, "Levels/DudodAzev2", "DudodAzev2", 3, 3, 9},
    {MachineId::DiruzOravid, "Levels/DiruzOravid", "DiruzOravid", 5, 3, 9},
    {MachineId::Tigers, "Levels/Tigers", "Tigers", 5, 3, 13},
    {MachineId::Hunters, "Levels/Hunters", "Hunters", 5, 3, 12},
    {MachineId::RariDodod, "Levels/RariDodod", "RariDodod", 5, 4, 12},
}};

/// One value for each machine, indexed by IndexOf.
template <typename T>
using PerMachine = std::array<T, MACHINES.size()>;

constexpr std::size_t IndexOf(MachineId machine)
{
    return static_cast<std::size_t>(machine);
}

constexpr const MachineInfo& InfoOf(MachineId machine)
{
    return MACHINES[IndexOf(machine)];
}

/// The machine with exactly that level id ("Levels/Books"), if there is one.
std::optional<MachineId> FindMachine(std::string_view levelId);

} // namespace glimmerpot
