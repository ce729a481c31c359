/*
 * Steers a run of free spins by picking its next screen from stored prototypes according to what
 * the run has won so far. The total and the feature symbol are public fields kept up to date from
 * outside, so both must be current when Steer is called; Steer itself changes neither.
 */
#include "game/engines/books/BooksFreeSpins.hpp"

#include "External_Assets/Utils/Randomizer.hpp"
#include "game/common/WinPrototypes.hpp"
#include "game/engines/books/rules/BooksRules.hpp"

namespace glimmerpot
{
namespace
{
/// In bets per trigger.
struct Borders
{
    float low;
    float high;
};

// Both borders grow with the triggers: after two, the usual range is 100 to 260 bets, so a total
// of 99 is steered up, 100 is left alone and 260 is steered down.
constexpr Borders USUAL_BORDERS{50, 130};
constexpr Borders LOOSE_BRAIN_BORDERS{30, 50};

enum class Miss
{
    GivesNull,
    GivesLastDrawn,
};

/// The first of a limited number of losses that passes. If none does, null or the last one drawn.
Prototype DrawLoss(const WinPrototypes& store, const PrototypeFilter& accepts, Miss miss)
{
    const PrototypeList& losses = store.Lists(MachineId::Books).losses;
    Prototype loss;
    // An empty list skips the loop, and the result is then null whichever Miss was asked for.
    for (int draw = 0; draw < BooksRules::STEERING_DRAWS && !losses.empty(); ++draw)
        if (loss = PickFrom(losses, Random::Source()); accepts(*loss))
            return loss;
    return miss == Miss::GivesLastDrawn ? loss : nullptr;
}
} // namespace

void BooksFreeSpins::Grant()
{
    _featureSpins += BooksRules::FREE_SPINS_PER_TRIGGER;
    ++_pocetKnihInRow;
}

std::optional<Prototype> BooksFreeSpins::Steer(WinPrototypes& store, bool isLooseBrainActive) const
{
    if (_pocetKnihInRow == 0)
        return std::nullopt;

    const Borders borders = isLooseBrainActive ? LOOSE_BRAIN_BORDERS : USUAL_BORDERS;
    const auto triggers = static_cast<float>(_pocetKnihInRow);
    if (_knihyTotalMultiplier < borders.low * triggers)
        return GetFeatureWinPrototype(store);
    if (_knihyTotalMultiplier >= borders.high * triggers)
        return GetFeatureLoosePrototype(store);
    return std::nullopt;
}

/// A loss that the expansion is likely to turn into a win, or else a fair ordinary win.
Prototype BooksFreeSpins::GetFeatureWinPrototype(WinPrototypes& store) const
{
    // This counts cells while the expansion counts reels, so a screen that passes is likely, but
    // not certain, to expand.
    const int needed = BooksRules::CellsNeeded(_featureSymbol);
    if (Prototype loss = DrawLoss(
            store, [&](const auto& screen) { return CountFeatureSymbols(screen) >= needed; }, Miss::GivesNull))
        return loss;
    // Reached after 500 draws without a fitting loss, or at once if there are no losses.
    return store.GetRandomByWinMultiplier(Randomizer::RandomFromArray(BooksRules::CONSOLATION_MULTIPLIERS),
                                          InfoOf(MachineId::Books).levelId);
}

Prototype BooksFreeSpins::GetFeatureLoosePrototype(WinPrototypes& store) const
{
    // A loss that shows the symbol is still better than no screen, so null comes back only when
    // the list is empty.
    return DrawLoss(
        store, [this](const auto& screen) { return CountFeatureSymbols(screen) == 0; }, Miss::GivesLastDrawn);
}

int BooksFreeSpins::CountFeatureSymbols(const WinPrototypeVo& screen) const
{
    return static_cast<int>(std::ranges::count(screen.SymbolTypes, _featureSymbol));
}
} // namespace glimmerpot
