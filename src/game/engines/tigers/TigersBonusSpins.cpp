/*
 * Fills a bonus game with outcomes and hands them out. Paying spins are drawn from records whose
 * bonus pay lies in the game's band, the rest from losses, and all go into one list. Since the
 * paying ones are put in first, Take picks a random place to mix them.
 */
#include "game/engines/tigers/TigersBonusSpins.hpp"

#include "game/common/PrototypeFilter.hpp"
#include "game/common/WinPrototypes.hpp"
#include "platform/scene/Random.hpp"

namespace glimmerpot
{
namespace
{
PrototypeList Candidates(const WinPrototypes& store, int type, MultiplierRange pays)
{
    const PrototypeLists& lists = store.Lists(MachineId::Tigers);
    // Both lists are searched, because a record's list doesn't settle what it pays in the bonus
    // game.
    PrototypeList candidates = Select(lists[ListKind::Win], filters::PaysInBonusGame(type, pays));
    const PrototypeList losing = Select(lists[ListKind::Lose], filters::PaysInBonusGame(type, pays));
    candidates.insert(candidates.end(), losing.begin(), losing.end());
    return candidates;
}

Prototype GetBonuseGameLoosePrototype(WinPrototypes& store, int type)
{
    const Prototype loss =
        store.GetRandomWhere(MachineId::Tigers, ListKind::Lose, filters::PaysInBonusGame(type, {0, 0}));
    return loss ? loss : store.GetRandomLoosePrototype(TigersRules::Get().Info().levelId, false);
}
} // namespace

void TigersBonusSpins::VyGenerujBonusGamesList(WinPrototypes& store, const TigersRules::BonusGame& game, bool isLow)
{
    const TigersRules::BonusFill& fill = isLow ? game.low : game.high;
    const PrototypeList candidates = Candidates(store, game.type, fill.pays);
    for (int spin = 0; spin < game.spins; ++spin)
    {
        // For game 1 and its low band, spins 0 to 4 look for a pay of 1 to 3 and the other 15 take
        // a loss.
        const Prototype paying = spin < fill.payingSpins ? PickFrom(candidates, Random::Source()) : nullptr;
        _bonusGamesPrototypesList.push_back(paying ? paying : GetBonuseGameLoosePrototype(store, game.type));
    }
}

Prototype TigersBonusSpins::Take()
{
    if (_bonusGamesPrototypesList.empty())
        return nullptr;
    const auto place = _bonusGamesPrototypesList.begin() + Random::Range(0, Count());
    // Moved out first, as erasing ends the element.
    Prototype outcome = std::move(*place);
    _bonusGamesPrototypesList.erase(place);
    return outcome;
}
} // namespace glimmerpot
