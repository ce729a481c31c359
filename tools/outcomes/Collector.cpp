/*
 * Filters generated records into one machine's win and loss lists and drops those whose class is
 * full. AddPrototype asks DecideAddPrototype, counts a win, then appends it. Losses are capped by
 * the length of their list, wins by two sets of counters, one by multiplier and one by feature
 * size. The constructor fills the counters from the wins that are already there.
 */
#include "tools/outcomes/Collector.hpp"

#include "game/common/Multipliers.hpp"
#include "game/engines/lucky/rules/LuckySymbols.hpp"

#include <algorithm>

namespace glimmerpot
{

Collector::Collector(MachineId machine, PrototypeLists& lists)
    : m_machine(machine), m_lists(lists), m_multiplierCounts(WantedMultipliers(machine).size())
{
    for (const auto& win : m_lists.wins)
        Count(*win);
}

bool Collector::AddPrototype(std::shared_ptr<WinPrototypeVo> record)
{
    if (!DecideAddPrototype(*record))
        return false;
    if (record->IsWin)
        Count(*record);
    // The list is chosen while `record` still points to something; after the move it is null.
    PrototypeList& list = record->IsWin ? m_lists.wins : m_lists.losses;
    list.push_back(std::move(record));
    return true;
}

Collector::Feature Collector::FeatureOf(const WinPrototypeVo& record) const
{
    const auto flagged = [](bool isFeature) { return Feature{isFeature, isFeature ? 1 : 0}; };
    switch (m_machine)
    {
    case MachineId::Books:
        return {RecordAs<BooksWinPrototypeVo>(record).PadliKnihy, RecordAs<BooksWinPrototypeVo>(record).PocetKnih};
    case MachineId::Lucky:
        return {RecordAs<LuckyWinPrototypeVo>(record).IsFeature,
                static_cast<int>(std::ranges::count(record.SymbolTypes, LuckySymbols::Scatter))};
    case MachineId::DiruzOravid: return flagged(RecordAs<DiruzOravidWinPrototypeVo>(record).IsFeatureLow);
    case MachineId::Tigers: return flagged(RecordAs<TigersWinPrototypeVo>(record).IsBonusGame);
    case MachineId::Hunters: return flagged(RecordAs<HuntersWinPrototypeVo>(record).IsBonusGame);
    case MachineId::RariDodod: return flagged(RecordAs<RariDododWinPrototypeVo>(record).IsFeature);
    default: return {};
    }
}

bool Collector::DecideAddPrototype(const WinPrototypeVo& record)
{
    if (!record.IsWin)
        return m_lists.losses.size() < (m_machine == MachineId::Lucky ? MOST_LUCKY_LOSSES : MOST_LOSSES);
    // A feature win is judged by HasRoomForFeature alone, so a full multiplier does not keep it
    // out.
    if (const Feature feature = FeatureOf(record); feature.isFeature)
        return HasRoomForFeature(record, feature.size);
    // The order matters: MultiplierCounter can return null, so it is dereferenced only for a
    // wanted multiplier.
    return IsWantedMultiplier(m_machine, record.BetWinMultiplier) &&
           *MultiplierCounter(record) < _maxPocetJednehoMultiplieru;
}

bool Collector::HasRoomForFeature(const WinPrototypeVo& record, int size)
{
    if (m_machine != MachineId::Books && m_machine != MachineId::Lucky)
        return m_featureCounts[size] < _maxPocetJednehoMultiplieru;

    // Sizes 3, 4 and 5 have room for 50 records each: with 50 of size 3 counted, the next is
    // dropped while size 4 may still grow. Other sizes have no cap here.
    const bool isCapped = size >= 3 && size <= 5;
    if (isCapped && m_featureCounts[size] >= MOST_PER_SCATTER_COUNT)
        return false;

    // An ordinary draw on Books does not exclude the feature, so its feature records stay off the wanted multipliers.
    const bool isWanted = IsWantedMultiplier(m_machine, record.BetWinMultiplier);
    return m_machine == MachineId::Books ? !isWanted : isWanted;
}

void Collector::Count(const WinPrototypeVo& win)
{
    // A win counts under its size even outside the feature, and a feature win also takes a place
    // under its multiplier. So 300 Tigers bonus wins at one wanted multiplier leave no room for
    // ordinary wins at it.
    ++m_featureCounts[FeatureOf(win).size];
    if (int* counter = MultiplierCounter(win))
        ++*counter;
}

int* Collector::MultiplierCounter(const WinPrototypeVo& win)
{
    const std::span<const float> wanted = WantedMultipliers(m_machine);
    for (std::size_t place = 0; place < wanted.size(); ++place)
        if (MultipliersMatch(wanted[place], win.BetWinMultiplier))
            return &m_multiplierCounts[place];
    return nullptr;
}

} // namespace glimmerpot
