#include "tools/outcomes/SpinGrant.hpp"

#include "game/common/DrawRule.hpp"
#include "game/common/Multipliers.hpp"
#include "game/common/WinExpectationVo.hpp"
#include "game/engines/books/rules/BooksRules.hpp"
#include "game/engines/hunters/rules/HuntersRules.hpp"
#include "game/engines/tigers/rules/TigersRules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{

using Grants = std::vector<SpinGrant>;

/// The rolls from which the store picks the number of books of a Books feature, at even odds.
constexpr int BOOK_ROLLS = 100;

/// Whether the screen, played within the machine's feature, adds spins to it. A losing record never does: its screen
/// would win, and the record check refuses it in the losing list.
bool Extends(MachineId machine, const WinPrototypeVo& record)
{
    const MachineRules& rules = MachineRules::Of(machine);
    const WinList wins = rules.Evaluate(rules.MakeGrid(record.SymbolTypes));
    switch (machine)
    {
    case MachineId::Books: return BooksRules::PocetKnih(wins) > 0;
    case MachineId::Hunters: return FindWin(wins, HuntersRules::LINE_NUMBER_SCATTER) != nullptr;
    case MachineId::Tigers: return FindWin(wins, TigersRules::LINE_NUMBER_BONUS) != nullptr;
    default: return false;
    }
}

/// The chance that an even pick among the candidates extends the feature; 0 when there are none.
double ShareExtending(MachineId machine, const PrototypeList& candidates)
{
    const auto extending =
        std::ranges::count_if(candidates, [machine](const auto& record) { return Extends(machine, *record); });
    return static_cast<double>(extending) / static_cast<double>(std::max<std::size_t>(candidates.size(), 1));
}

// Books

/// What the store hands out when asked for a multiplier or the feature code: a record that the request accepts or,
/// with none, the first win.
double ExtendsWhenAsked(const PrototypeLists& books, float multiplier, int bookRoll)
{
    const PrototypeList answers =
        Select(books.wins, DrawRule::For(MachineId::Books, multiplier, {.bookRoll = bookRoll}).accepts);
    if (answers.empty())
        return !books.wins.empty() && Extends(MachineId::Books, *books.wins.front());
    return ShareExtending(MachineId::Books, answers);
}

double ExtendsWhenAsked(const PrototypeLists& books, float multiplier)
{
    if (!MultipliersMatch(multiplier, FEATURE_CODE))
        return ExtendsWhenAsked(books, multiplier, 0);
    double sum = 0;
    for (int roll = 0; roll < BOOK_ROLLS; ++roll)
        sum += ExtendsWhenAsked(books, multiplier, roll);
    return sum / BOOK_ROLLS;
}

/// A free spin within the feature's range is drawn by the brain as a paid spin is. Its losses extend nothing.
double ExtendsUnderBrain(const PrototypeLists& books, const WinExpectationVo& table)
{
    double chance = 0;
    for (const MultiplierChanceVo& row : table.MultiplierChanceList)
        if (row.Count > 0 && !MultipliersMatch(row.Multiplier, 0))
            chance += row.Count * ExtendsWhenAsked(books, row.Multiplier);
    return chance / table.SampleCount;
}

/// A free spin below the range takes a loss that shows the feature symbol often enough, or a consolation win when its
/// draws find none. That happens most often with the symbol that the fewest losses show. A spin above the range takes a
/// loss whatever it shows.
double ExtendsWhenSteered(const PrototypeLists& books)
{
    double consolation = 0;
    for (const float multiplier : BooksRules::CONSOLATION_MULTIPLIERS)
        consolation += ExtendsWhenAsked(books, multiplier);
    consolation /= BooksRules::CONSOLATION_MULTIPLIERS.size();

    const auto losses = static_cast<double>(std::max<std::size_t>(books.losses.size(), 1));
    double worstMiss = 0;
    for (int symbol = BooksSymbols::Acko; symbol < BooksSymbols::Kniha; ++symbol)
    {
        const auto shows = std::ranges::count_if(books.losses, [symbol](const auto& loss) {
            return std::ranges::count(loss->SymbolTypes, symbol) >= BooksRules::CellsNeeded(symbol);
        });
        worstMiss = std::max(worstMiss, std::pow(1 - static_cast<double>(shows) / losses, BooksRules::STEERING_DRAWS));
    }
    return worstMiss * consolation;
}

Grants BooksGrants(const PrototypeLists& books)
{
    constexpr int SPINS = BooksRules::FREE_SPINS_PER_TRIGGER;
    Grants grants;
    for (const WinExpectationVo& table : WinExpectationVo::CreateWinExpectations(MachineId::Books))
        grants.push_back({fmt::format("{} free spins that brain {} draws", SPINS, table.BrainType),
                          SPINS * ExtendsUnderBrain(books, table)});
    grants.push_back({fmt::format("{} free spins steered toward a win", SPINS), SPINS * ExtendsWhenSteered(books)});
    return grants;
}

// Hunters and Tigers, whose bonus games draw their paying spins ahead from a range and pay nothing in the others

/// Only the winning spins of a bonus game can extend it: its other spins are losses, and the respins land losses that
/// hold no scatter, around pinned cells that keep the scatters of a scatter win. A game that has won its size plays
/// losses only, so this is the most that it brings.
Grants HuntersGrants(const PrototypeLists& hunters)
{
    Grants grants;
    float smallest = 0;
    for (const HuntersRules::BonusBand& band : HuntersRules::BONUS_BANDS)
    {
        const std::string size = std::isinf(band.largestSize) ? fmt::format("above {}", smallest)
                                                              : fmt::format("up to {}", band.largestSize);
        const PrototypeList candidates = Select(hunters.wins, filters::PaysWithin(band.wins));
        grants.push_back({fmt::format("a bonus game of a size {}", size),
                          band.winningOutcomes * ShareExtending(MachineId::Hunters, candidates)});
        smallest = band.largestSize;
    }
    return grants;
}

Grants TigersGrants(const PrototypeLists& tigers)
{
    Grants grants;
    for (const TigersRules::BonusGame& game : TigersRules::BONUS_GAMES)
        for (const auto& [height, fill] : {std::pair{"low", game.low}, std::pair{"high", game.high}})
        {
            const PrototypeFilter pays = filters::PaysInBonusGame(game.type, fill.pays);
            PrototypeList candidates = Select(tigers.wins, pays);
            std::ranges::copy(Select(tigers.losses, pays), std::back_inserter(candidates));
            grants.push_back({fmt::format("a {} bonus game of {} spins", height, game.spins),
                              fill.payingSpins * ShareExtending(MachineId::Tigers, candidates)});
        }
    return grants;
}

} // namespace

std::vector<SpinGrant> SpinGrant::OfFeature(MachineId machine, const PrototypeLists& lists)
{
    switch (machine)
    {
    case MachineId::Books: return BooksGrants(lists);
    case MachineId::Hunters: return HuntersGrants(lists);
    case MachineId::Tigers: return TigersGrants(lists);
    default: return {};
    }
}

} // namespace glimmerpot
