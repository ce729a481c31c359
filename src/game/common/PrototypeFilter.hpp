#pragma once

#include "game/common/Multipliers.hpp"
#include "game/common/WinPrototypeVo.hpp"

#include <functional>

namespace glimmerpot
{

class RandomSource;

/// Says whether a record belongs to some class of outcomes.
using PrototypeFilter = std::function<bool(const WinPrototypeVo&)>;

/// The records of a list that pass a filter, in list order.
PrototypeList Select(const PrototypeList& list, const PrototypeFilter& accepts);

/// A uniform pick; null from an empty list.
std::shared_ptr<WinPrototypeVo> PickFrom(const PrototypeList& list, RandomSource& random);

/// The classes of outcomes that the game draws from and the authoring tool counts.
namespace filters
{

PrototypeFilter Pays(float multiplier);
PrototypeFilter PaysWithin(MultiplierRange range);

/// The records, all of the member's class, in which it has that value.
template <typename Record, typename Value>
PrototypeFilter Has(Value Record::*member, Value value)
{
    return [member, value](const WinPrototypeVo& record) { return RecordAs<Record>(record).*member == value; };
}

template <typename... Filters>
PrototypeFilter AllOf(Filters... all)
{
    return [all...](const WinPrototypeVo& record) { return (all(record) && ...); };
}

/// DureZuzera: the chip line and no other win.
PrototypeFilter IsPlainChipChance();

/// Tigers: the records with the eye, or those without.
PrototypeFilter ShowsTigerEye(bool shows);

/// Tigers: by what the screen pays as a spin of the bonus game of that type.
PrototypeFilter PaysInBonusGame(int bonusGameType, MultiplierRange range);

/// Hunters: the losses for the last spin that a player can afford.
PrototypeFilter IsNiceLoss();

} // namespace filters
} // namespace glimmerpot
