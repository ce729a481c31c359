/*
 * Turns the command line into a list of steps and runs them in order. Define builds a parser from
 * the table in Commands; the options of all subcommands write into the single `beingRead` object,
 * which each completed subcommand moves into a step. The steps share one Workshop, so lists loaded
 * by one can be topped up and saved by the next.
 */
#include "tools/outcomes/CommandLine.hpp"

#include "tools/outcomes/Commands.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <climits>
#include <utility>

namespace glimmerpot
{
namespace
{

template <typename Value>
using Names = std::vector<std::pair<std::string, Value>>;

/// Adds an argument that is one of the names, and stands for that name's value.
template <typename Value, typename Target>
CLI::Option* AddChoice(CLI::App& app, const std::string& name, Target& target, Names<Value> names,
                       const std::string& help)
{
    // The names are copied because the callback runs during the parse, after this call has
    // returned. The target is held by reference and must outlive the parse.
    const auto choose = [&target, names](const std::string& chosen) {
        target = std::ranges::find(names, chosen, &std::pair<std::string, Value>::first)->second;
    };
    // The transform rewrites the input to the listed spelling before the callback sees it: `FULL`
    // becomes `full`. An unlisted name fails the parse, so the search in `choose` finds its entry
    // and needs no check for the end.
    return app.add_option_function<std::string>(name, choose, help)->transform(CLI::IsMember(names, CLI::ignore_case));
}

// An optional machine that is left out stays empty, which ChosenMachines takes as every machine.
void AddMachineArgument(CLI::App& app, Arguments& arguments, bool isRequired)
{
    Names<MachineId> names;
    for (const MachineInfo& machine : MACHINES)
        names.emplace_back(machine.Name(), machine.id);
    AddChoice(app, "machine", arguments.machine, names, isRequired ? "The machine" : "One machine; all ten by default")
        ->required(isRequired);
}

void AddFillArguments(CLI::App& app, Arguments& arguments)
{
    const Names<Fill> fills{{"random", Fill::Random},
                            {"full", Fill::Full},
                            {"almost-full", Fill::AlmostFull},
                            {"sevens", Fill::Sevens},
                            {"bars", Fill::Bars}};
    AddChoice(app, "--fill", arguments.batch.fill, fills,
              "How the reels are filled; all but random suit some machines only");
    app.add_option("--symbol", arguments.batch.symbol, "The symbol of a full or almost full screen");
}

void AddArgument(CLI::App& app, Arguments& arguments, Takes what)
{
    switch (what)
    {
    case Takes::Machine: return AddMachineArgument(app, arguments, true);
    case Takes::AnyMachines: return AddMachineArgument(app, arguments, false);
    case Takes::Fill: return AddFillArguments(app, arguments);
    case Takes::Passes:
        app.add_option("--passes", arguments.batch.passes, "The number of screens")
            ->check(CLI::Range(0, INT_MAX))
            ->capture_default_str();
        return;
    // No default is captured: an absent value stays empty, and RunOwnBatch then keeps the batch's
    // own number.
    case Takes::OwnPasses:
        app.add_option("--passes", arguments.ownPasses, "The number of screens, if not the machine's own")
            ->check(CLI::Range(0, INT_MAX));
        return;
    case Takes::Chance:
        app.add_option("--chance", arguments.batch.changeChance,
                       "The chance in per cent that a strip changes its symbol")
            ->check(CLI::Range(0, 100));
        return;
    case Takes::FullScreens:
        app.add_flag("--full-screens", arguments.keepsFullScreens, "Hunters: also keep 22, 33, 44, 66, 88 and 220");
        return;
    case Takes::Symbols:
        // One argument can carry several ids, as in `1,2,3`. How many there must be depends on the
        // machine, so GivenScreen checks that later.
        app.add_option("symbols", arguments.symbols, "Symbol ids, reel by reel and bottom row first")
            ->required()
            ->delimiter(',');
        return;
    case Takes::Index: app.add_option("index", arguments.index, "A place in the winning list, from 0"); return;
    case Takes::Verification:
        app.add_option("dir", arguments.folder, "The folder of the lists, if not the one of --dir");
        app.add_option("--min", arguments.fewestRecords, "The fewest records that a class may have")
            ->check(CLI::Range(1, INT_MAX))
            ->capture_default_str();
        return;
    }
}

/// One subcommand as it was given.
struct Step
{
    const Command* command;
    Arguments arguments;
};

/// The whole command line is read before its first step runs, so a slip at its end changes no file.
struct Script
{
    std::string folder = "Assets/Resources";
    std::uint64_t seed = 1;
    std::vector<Step> steps;
    Arguments beingRead;
};

void AddCommand(CLI::App& app, const Command& command, Script& script)
{
    CLI::App& subcommand = *app.add_subcommand(command.name, command.help);
    for (const std::string& alias : command.aliases)
        subcommand.alias(alias);
    for (const Takes what : command.takes)
        AddArgument(subcommand, script.beingRead, what);
    // Runs as soon as this subcommand's part is parsed, which keeps the steps in the order given.
    // The captured references stay valid because the script and the parser both live in
    // RunOutcomesTool until the parse is over.
    subcommand.parse_complete_callback([&command, &script, &subcommand] {
        // Taking the arguments also resets them to their defaults. In `sort Books count`, `count`
        // would otherwise inherit Books and leave out the other machines.
        script.steps.push_back({&command, std::exchange(script.beingRead, {})});
        subcommand.clear(); // So that it can be given again.
    });
}

void Define(CLI::App& app, Script& script)
{
    app.footer("Subcommands can be chained: load-binary batch Books --passes 500000 save-json");
    // Fallthrough hands options that a subcommand does not know to the parent, so `--seed` may
    // come after one. Subcommands inherit the setting when they are added, so it has to precede
    // the loop. The numbers ask for at least one subcommand and set no upper limit.
    app.fallthrough()->require_subcommand(1, 0);
    app.add_option("--dir", script.folder, "The folder of the lists")->capture_default_str();
    app.add_option("--seed", script.seed, "The same seed gives the same lists")->capture_default_str();
    for (const Command& command : Commands())
        AddCommand(app, command, script);
}

} // namespace

int RunOutcomesTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors)
{
    Script script;
    CLI::App app("Generates, converts, counts and verifies Glimmerpot's outcome lists.", "glimmerpot-outcomes");
    Define(app, script);
    try
    {
        std::ranges::reverse(arguments); // The parser takes them from the back.
        app.parse(arguments);

        Workshop workshop(ListFolder(script.folder), script.seed, out);
        for (const Step& step : script.steps)
            step.command->run(workshop, step.arguments);
        return EXIT_SUCCESS;
    }
    catch (const CLI::ParseError& error)
    {
        // ParseError derives from runtime_error, so it has to be caught first. A request for help
        // arrives here too; `exit` prints it and returns 0.
        return app.exit(error, out, errors);
    }
    catch (const std::runtime_error& error)
    {
        // A failing step ends the run, but files that earlier steps saved are not rolled back.
        errors << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace glimmerpot
