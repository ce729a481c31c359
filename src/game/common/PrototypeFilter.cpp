/*
 * Narrows prototype lists to the outcomes wanted: the functions in filters build predicates,
 * Select gathers the records that pass, sharing them instead of copying, and PickFrom draws one.
 * The predicates hold their arguments by value, so they can outlive the call that made them.
 */
#include "game/common/PrototypeFilter.hpp"

#include "platform/core/RandomSource.hpp"

#include <algorithm>
#include <iterator>

namespace glimmerpot
{

PrototypeList Select(const PrototypeList& list, const PrototypeFilter& accepts)
{
    PrototypeList selected;
    std::ranges::copy_if(list, std::back_inserter(selected),
                         [&accepts](const auto& record) { return accepts(*record); });
    return selected;
}

std::shared_ptr<WinPrototypeVo> PickFrom(const PrototypeList& list, RandomSource& random)
{
    // Range excludes its upper bound, so the size itself is never drawn as an index.
    return list.empty() ? nullptr : list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

namespace filters
{

PrototypeFilter Pays(float multiplier)
{
    return [multiplier](const WinPrototypeVo& record) { return MultipliersMatch(record.BetWinMultiplier, multiplier); };
}

PrototypeFilter PaysWithin(MultiplierRange range)
{
    return [range](const WinPrototypeVo& record) { return range.Contains(record.BetWinMultiplier); };
}

PrototypeFilter IsPlainChipChance()
{
    constexpr float CHIP_LINE_MULTIPLIER = 2;
    // The multiplier shuts out records where another win adds to the chip line's 2 bets.
    return AllOf(Pays(CHIP_LINE_MULTIPLIER), Has(&DureZuzeraWinPrototypeVo::IsChipChance, true));
}

PrototypeFilter ShowsTigerEye(bool shows)
{
    return Has(&TigersWinPrototypeVo::IsTigerEye, shows);
}

PrototypeFilter PaysInBonusGame(int bonusGameType, MultiplierRange range)
{
    return [bonusGameType, range](const WinPrototypeVo& record) {
        // Tests the bonus game's own multiplier, not BetWinMultiplier as PaysWithin does.
        return range.Contains(RecordAs<TigersWinPrototypeVo>(record).BonusSpinMultiplier(bonusGameType));
    };
}

PrototypeFilter IsNiceLoss()
{
    return Has(&HuntersWinPrototypeVo::NiceLoose, true);
}

} // namespace filters
} // namespace glimmerpot
