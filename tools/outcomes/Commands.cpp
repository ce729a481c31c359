/*
 * Defines the table of subcommands and the functions behind them. Each function takes the Workshop
 * and the parsed arguments, and some first check what the parser cannot, such as whether a machine
 * has a given symbol. Commands that add records go through TopUp, which hands a Generator to a
 * piece of work. Small templates fit plain Workshop and Generator methods into the table. A
 * refused request throws runtime_error, which ends the tool's run.
 */
#include "tools/outcomes/Commands.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace glimmerpot
{
namespace
{

// With no machine given, value_or compares each id with itself and so picks every machine;
// otherwise only the given id matches. The result follows the order of MACHINES.
std::vector<MachineId> ChosenMachines(const Arguments& arguments)
{
    std::vector<MachineId> machines;
    for (const MachineInfo& machine : MACHINES)
        if (arguments.machine.value_or(machine.id) == machine.id)
            machines.push_back(machine.id);
    return machines;
}

void RequireSymbol(const MachineInfo& machine, int symbol)
{
    if (!machine.HasSymbol(symbol))
        throw std::runtime_error(
            fmt::format("{} has no symbol {}: its ids are 1 to {}", machine.Name(), symbol, machine.symbolCount));
}

// For commands whose parser insists on a machine, since an empty one must not be dereferenced. The
// grid is built only once the number of symbols fits the machine and each id is one of its own.
SymbolGrid GivenScreen(const Arguments& arguments)
{
    const MachineInfo& machine = InfoOf(*arguments.machine);
    if (std::ssize(arguments.symbols) != machine.CellCount())
        throw std::runtime_error(
            fmt::format("{} shows {} symbols, not {}", machine.Name(), machine.CellCount(), arguments.symbols.size()));
    for (const int symbol : arguments.symbols)
        RequireSymbol(machine, symbol);
    return {machine.reels, machine.rows, arguments.symbols};
}

// Some commands for Hunters take no machine argument, so an empty one means Hunters here, unlike
// in ChosenMachines. The flag is set before the work starts, so it holds for the whole of it.
void TopUp(Workshop& workshop, const Arguments& arguments, const std::function<void(Generator&)>& work)
{
    workshop.TopUp(arguments.machine.value_or(MachineId::Hunters), [&](Generator& generator) {
        generator.MozemUkladatPlnkovenasobky = arguments.keepsFullScreens;
        work(generator);
    });
}

// The method is a template argument, so each instance is an ordinary function with the signature
// that the table needs.
template <void (Workshop::*ACTION)(Workshop::Machines)>
void OnMachines(Workshop& workshop, const Arguments& arguments)
{
    (workshop.*ACTION)(ChosenMachines(arguments));
}

template <void (Workshop::*ACTION)()>
void OnHunters(Workshop& workshop, const Arguments& /*arguments*/)
{
    (workshop.*ACTION)();
}

template <void (Generator::*SERIES)()>
void RunSeries(Workshop& workshop, const Arguments& arguments)
{
    // The member pointer converts to std::function, which calls it on the generator that it is
    // given.
    TopUp(workshop, arguments, SERIES);
}

template <int STEP>
void ShowRecord(Workshop& workshop, const Arguments& arguments)
{
    // The index is widened to 64 bits before STEP is added, so that one past the largest int does
    // not overflow. No range is checked here: `show-previous` at index 0 passes -1 on.
    workshop.ZobrazVyhruNaIndexe(*arguments.machine, std::int64_t{arguments.index} + STEP);
}

void Verify(Workshop& workshop, const Arguments& arguments)
{
    workshop.Verify(arguments.folder, arguments.fewestRecords);
}

void RunBatch(Workshop& workshop, const Arguments& arguments)
{
    const MachineInfo& machine = InfoOf(*arguments.machine);
    // This check and the one on the symbol come before TopUp, so a bad request fails before a
    // generator starts. The symbol has to be valid whatever the fill.
    if (!Generator::Suits(arguments.batch.fill, machine.id))
        throw std::runtime_error(fmt::format("that fill is not made for {}", machine.Name()));
    RequireSymbol(machine, arguments.batch.symbol);
    TopUp(workshop, arguments, [&arguments](Generator& generator) { generator.Generuj(arguments.batch); });
}

void RunOwnBatch(Workshop& workshop, const Arguments& arguments)
{
    const MachineInfo& machine = InfoOf(*arguments.machine);
    std::optional<Batch> batch = OwnBatchOf(machine.id);
    if (!batch)
        throw std::runtime_error(fmt::format("{} has no batch generator of its own", machine.Name()));
    // Only the number of screens can be changed: `--passes 100` leaves the rest of the batch
    // alone, and without the option the batch keeps its own number.
    batch->passes = arguments.ownPasses.value_or(batch->passes);
    TopUp(workshop, arguments, [&batch](Generator& generator) { generator.Generuj(*batch); });
}

void RunLowAndWilds(Workshop& workshop, const Arguments& arguments)
{
    // A copy, as the arguments are const. Machine and fill are set here because the subcommand
    // offers neither; passes, chance and the full-screens flag carry over from the command line.
    Arguments hunters = arguments;
    hunters.machine = MachineId::Hunters;
    hunters.batch.fill = Fill::LowAndWilds;
    RunBatch(workshop, hunters);
}

void AddScreen(Workshop& workshop, const Arguments& arguments)
{
    const SymbolGrid grid = GivenScreen(arguments);
    // Comes before the screen is offered, so its evaluation is logged even when the lists refuse
    // it.
    workshop.LogniInformacieOVyhre(*arguments.machine, grid);
    TopUp(workshop, arguments, [&grid](Generator& generator) {
        // A refusal throws, so later steps, such as a save, do not run.
        if (!generator.PridajDoZoznamuVyhier(grid))
            throw std::runtime_error(
                "the screen was not added: it is unfit, its multiplier is not wanted, or its class is full");
    });
}

void EvaluateScreen(Workshop& workshop, const Arguments& arguments)
{
    workshop.LogniInformacieOVyhre(*arguments.machine, GivenScreen(arguments));
}

void ShowRandomScreen(Workshop& workshop, const Arguments& arguments)
{
    workshop.ShowRandomScreen(*arguments.machine, arguments.batch.changeChance);
}

} // namespace

// The table is built on the first call and then stays as it is, so the parser's steps can keep
// pointers to its entries.
const std::vector<Command>& Commands()
{
    using enum Takes;
    // clang-format off
    static const std::vector<Command> COMMANDS{
        {"generate", {}, "Make the lists from nothing and save them for the game",
         {AnyMachines}, OnMachines<&Workshop::Generate>},
        {"verify", {}, "Evaluate every record again and count each class that the game can ask for",
         {Verification}, Verify},
        {"batch", {"VygenerujPocet"}, "Top a machine's lists up with generated screens",
         {Machine, Passes, Chance, Fill, FullScreens}, RunBatch},
        {"own-batch", {"Generuj"}, "Run a machine's own batch generator: its number of screens, its fill, its checks",
         {Machine, OwnPasses}, RunOwnBatch},
        {"by-lines", {"GenerujPoVyhernychLiniach"}, "Hunters: top up with every symbol along every line",
         {FullScreens}, RunSeries<&Generator::GenerujPoVyhernychLiniach>},
        {"by-columns", {"GenerujPoStlpcoch"}, "Hunters: top up with every symbol over whole reels",
         {FullScreens}, RunSeries<&Generator::GenerujPoStlpcoch>},
        {"low-and-wilds", {"GenerujMaleAOhne"}, "Hunters: top up with low symbols among wilds",
         {Passes, Chance, FullScreens}, RunLowAndWilds},
        {"mark-nice-losses", {"OznacPeknePrehry"}, "Hunters: mark the losses with one symbol over a whole reel",
         {}, OnHunters<&Workshop::MarkNiceLosses>},
        {"add", {"PridajDoZoznamuVyhier"}, "Offer a given screen to the lists",
         {Machine, Symbols, FullScreens}, AddScreen},
        {"sort", {}, "Sort the winning lists by multiplier",
         {AnyMachines}, OnMachines<&Workshop::Sort>},
        {"evaluate", {"SpocitajDebugVyhru", "LogniInformacieOVyhre"}, "Show what a given screen pays",
         {Machine, Symbols}, EvaluateScreen},
        {"random", {"GeneratePrototype", "VygenerujNahodnuVyhru"}, "Show a random screen and what it pays",
         {Machine, Chance}, ShowRandomScreen},
        {"show", {"ZobrazVyhruNaIndexe"}, "Show a winning record",
         {Machine, Index}, ShowRecord<0>},
        {"show-next", {"ZobrazVyhruNaIndexeNEXT"}, "Show the winning record after an index",
         {Machine, Index}, ShowRecord<1>},
        {"show-previous", {"ZobrazVyhruNaIndexePREW"}, "Show the winning record before an index",
         {Machine, Index}, ShowRecord<-1>},
        {"nice-loss", {"DajPeknuPrehru"}, "Hunters: show one of the marked losses",
         {}, OnHunters<&Workshop::DajPeknuPrehru>},
        {"count", {"Logguj", "LogniStatistikyVyhier"}, "Count the records of each multiplier and feature",
         {AnyMachines}, OnMachines<&Workshop::Count>},
        {"load-binary", {"NacitajBinarky"}, "Go on from the binary files, where there are any",
         {AnyMachines}, OnMachines<&Workshop::NacitajBinarky>},
        {"load-json", {"NacitajJSON"}, "Go on from the files that the game reads",
         {AnyMachines}, OnMachines<&Workshop::NacitajJSON>},
        {"save-binary", {"UlozAkoBinarky", "UlozZoznamVyhierDoSuboru"}, "Save the lists in the binary form",
         {AnyMachines}, OnMachines<&Workshop::GenerateBinaryFilesByLevelId>},
        {"save-json", {"UlozAkoJSON"}, "Save the lists for the game",
         {AnyMachines}, OnMachines<&Workshop::GenerateJSONFilesByLevelId>},
    };
    // clang-format on
    return COMMANDS;
}

} // namespace glimmerpot
