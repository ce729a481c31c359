/*
 * Names the classes of record that a machine's lists are asked for and counts the records in a
 * class. RequestedOf crosses the requested multipliers with the circumstances that matter to the
 * machine, adds a class for any loss, then adds the special classes of Books, Tigers or Hunters.
 * Winning classes take their filter from DrawRule, so they follow the rule used for the same
 * request. Losses are mostly tested on the grid rebuilt from the record's symbols or through
 * ready-made filters.
 */
#include "tools/outcomes/OutcomeClass.hpp"

#include "game/common/DrawRule.hpp"
#include "game/common/Showcase.hpp"
#include "game/common/WinExpectationVo.hpp"
#include "game/engines/books/rules/BooksRules.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace glimmerpot
{
namespace
{

using namespace filters;
using Classes = std::vector<OutcomeClass>;

// Gathers tables and showcases into a set, which merges equal values and sorts them, so the
// negative ones, named as features below, come first. A table row counts only if its Count is
// above zero.
std::set<float> RequestedMultipliers(MachineId machine)
{
    std::set<float> multipliers;
    for (const WinExpectationVo& table : WinExpectationVo::CreateWinExpectations(machine))
        for (const MultiplierChanceVo& row : table.MultiplierChanceList)
            if (row.Count > 0)
                multipliers.insert(row.Multiplier);
    for (const Showcase showcase : {Showcase::BigWin, Showcase::MegaWin, Showcase::FeatureGame})
        for (const float multiplier : ShowcaseMultipliers(machine, showcase))
            multipliers.insert(multiplier);
    return multipliers;
}

struct Variant
{
    // Being a view, it needs text that outlives the variant, as the literals in VariantsOf do.
    std::string_view name;
    DrawCircumstances circumstances;
};

/// The circumstances that lead to different records for one request.
std::vector<Variant> VariantsOf(MachineId machine, float multiplier)
{
    // Each roll stands for one number of books: 0, 80 and 90 for 3, 4 and 5. They must agree with
    // how DrawRule reads bookRoll, or a class would bear the wrong name.
    if (machine == MachineId::Books && multiplier < 0)
        return {{" with 3 books", {.bookRoll = 0}},
                {" with 4 books", {.bookRoll = 80}},
                {" with 5 books", {.bookRoll = 90}}};
    if (machine == MachineId::Tigers && multiplier > 0)
        return {{" without the eye", {}}, {" with the eye", {.isEyeDue = true}}};
    // DrawRule itself is asked whether preferring the feature brings a stamp; only then does the
    // multiplier get a second class.
    if (machine == MachineId::RariDodod && DrawRule::For(machine, multiplier, {.prefersFeature = true}).stamp)
        return {{"", {}}, {" through the basket game", {.prefersFeature = true}}};
    return {{"", {}}};
}

void AddWinClasses(Classes& classes, MachineId machine)
{
    // For Tigers, a multiplier of 5 yields "win 5 without the eye" and "win 5 with the eye".
    for (const float multiplier : RequestedMultipliers(machine))
        for (const Variant& variant : VariantsOf(machine, multiplier))
            classes.push_back({fmt::format("{} {}{}", multiplier < 0 ? "feature" : "win", multiplier, variant.name),
                               DrawRule::For(machine, multiplier, variant.circumstances).accepts});
}

template <typename Test>
OutcomeClass LossesShowing(std::string name, MachineId machine, Test test)
{
    // Captures by value, because the filter is kept in the class after this function has returned.
    const auto accepts = [machine, test](const WinPrototypeVo& loss) {
        return test(MachineRules::Of(machine).MakeGrid(loss.SymbolTypes));
    };
    return {std::move(name), accepts, OutcomeClass::LOSSES};
}

void AddBooksClasses(Classes& classes)
{
    // Relies on the symbols from Acko up to Kniha being numbered in sequence; Kniha itself is left
    // out.
    for (int symbol = BooksSymbols::Acko; symbol < BooksSymbols::Kniha; ++symbol)
    {
        // The two classes of a symbol leave a gap: if 3 cells are needed, a loss showing 1 or 2 of
        // them belongs to neither.
        const int needed = BooksRules::CellsNeeded(symbol);
        classes.push_back(LossesShowing(fmt::format("free spin with {} or more of symbol {}", needed, symbol),
                                        MachineId::Books,
                                        [=](const SymbolGrid& grid) { return grid.Count(symbol) >= needed; }));
        classes.push_back(LossesShowing(fmt::format("free spin without symbol {}", symbol), MachineId::Books,
                                        [=](const SymbolGrid& grid) { return grid.Count(symbol) == 0; }));
    }
}

void AddTigersClasses(Classes& classes)
{
    classes.push_back({"loss without the eye", ShowsTigerEye(false), OutcomeClass::LOSSES});
    classes.push_back({"loss with the eye", ShowsTigerEye(true), OutcomeClass::LOSSES});
    for (const TigersRules::BonusGame& game : TigersRules::BONUS_GAMES)
    {
        // The pay in a bonus game is recorded apart from the base multiplier, so both lists are
        // searched for it.
        for (const MultiplierRange pays : {game.low.pays, game.high.pays})
            classes.push_back({fmt::format("Fg{}X from {} to {}", game.type, pays.lowest, pays.highest),
                               PaysInBonusGame(game.type, pays), OutcomeClass::BOTH_LISTS});
        classes.push_back(
            {fmt::format("Fg{}X of 0", game.type), PaysInBonusGame(game.type, {0, 0}), OutcomeClass::LOSSES});
    }
}

void AddHuntersClasses(Classes& classes)
{
    classes.push_back({"nice loss", IsNiceLoss(), OutcomeClass::LOSSES});
    for (const HuntersRules::BonusBand& band : HuntersRules::BONUS_BANDS)
    {
        const std::string name = fmt::format("bonus spin from {} to {}", band.wins.lowest, band.wins.highest);
        // Neighbouring bands with the same range give one class: 1 to 5 twice, then 6 to 9, makes
        // two. The class pushed above ensures that back() has something to read.
        if (classes.back().name != name)
            classes.push_back({name, PaysWithin(band.wins)});
    }
    for (int symbol = 1; symbol <= HuntersSymbols::Wild; ++symbol)
        classes.push_back(
            LossesShowing(fmt::format("respin base that avoids symbol {}", symbol), MachineId::Hunters,
                          [=](const SymbolGrid& grid) { return HuntersRules::IsRespinBase(grid, symbol); }));
}

} // namespace

std::vector<OutcomeClass> OutcomeClass::RequestedOf(MachineId machine)
{
    Classes classes;
    AddWinClasses(classes, machine);
    // Accepts every loss, so it overlaps the narrower losing classes that follow.
    classes.push_back({"loss", [](const WinPrototypeVo&) { return true; }, LOSSES});
    if (machine == MachineId::Books)
        AddBooksClasses(classes);
    else if (machine == MachineId::Tigers)
        AddTigersClasses(classes);
    else if (machine == MachineId::Hunters)
        AddHuntersClasses(classes);
    return classes;
}

int OutcomeClass::CountIn(const PrototypeLists& lists) const
{
    const auto count = [this](const PrototypeList& list) {
        return static_cast<int>(std::ranges::count_if(list, [this](const auto& record) { return accepts(*record); }));
    };
    // Each test rules out one list, so BOTH_LISTS passes both and gets the sum.
    return (source != LOSSES ? count(lists.wins) : 0) + (source != WINS ? count(lists.losses) : 0);
}

} // namespace glimmerpot
