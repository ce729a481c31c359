#pragma once

#include "tools/outcomes/Workshop.hpp"

#include <string>
#include <vector>

namespace glimmerpot
{

/// What a subcommand may be given. Each reads the members that it takes.
struct Arguments
{
    std::optional<MachineId> machine;
    Batch batch{.passes = 100'000};
    /// For a machine's own batch: in place of its own number of screens.
    std::optional<int> ownPasses;
    bool keepsFullScreens = false;
    std::vector<int> symbols;
    int index = 0;
    std::optional<std::string> folder;
    int fewestRecords = 1;
};

/// The kinds of argument.
enum class Takes
{
    Machine,
    AnyMachines,
    Passes,
    OwnPasses,
    Chance,
    Fill,
    FullScreens,
    Symbols,
    Index,
    Verification,
};

struct Command
{
    std::string name;
    /// The names of the operations that the subcommand stands for, which it answers to as well.
    std::vector<std::string> aliases;
    std::string help;
    std::vector<Takes> takes;
    void (*run)(Workshop&, const Arguments&);
};

/// The tool's subcommands, in the order of its help.
const std::vector<Command>& Commands();

} // namespace glimmerpot
