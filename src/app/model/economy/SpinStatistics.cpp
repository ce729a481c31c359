/*
 * Counts spins per slot in the profile and per run in SessionSpins. ReportSpin advances both, and
 * the lifetime total is summed from the slot rows on request.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/scene/PerRun.hpp"

namespace glimmerpot
{
namespace
{
struct SessionSpins
{
    std::int64_t total = 0;
};

// The reference points into the profile's list, and adding another slot may invalidate it, so it
// should not be kept.
SlotsStatsVO& StatsOf(std::string_view slotId, UserProfileVo& profile)
{
    if (SlotsStatsVO* stats = FindBy(profile.SlotsStats, &SlotsStatsVO::SlotId, slotId))
        return *stats;
    profile.Save();
    return profile.SlotsStats.emplace_back(SlotsStatsVO{std::string(slotId), 0});
}
} // namespace

void ProfileHelper::ReportSpin(std::string_view slotId)
{
    UserProfileVo& profile = Profile();
    SlotsStatsVO& stats = StatsOf(slotId, profile);
    stats.Spins = MathHelper::SaturatingAdd(stats.Spins, 1);
    ++PerRun<SessionSpins>().total;
    // Stops at zero, so the counter does not turn negative.
    if (profile.SpinsAfterPurchaseCounter > 0)
        --profile.SpinsAfterPurchaseCounter;
    profile.Save();
}

SlotsStatsVO ProfileHelper::GetSlotsStats(std::string_view slotId)
{
    // Asking about a slot that has no row yet adds one with zero spins. The caller gets a copy.
    return StatsOf(slotId, Profile());
}

std::int64_t ProfileHelper::GetTotalSpins()
{
    std::int64_t total = 0;
    for (const SlotsStatsVO& stats : Profile().SlotsStats)
        total = MathHelper::SaturatingAdd(total, stats.Spins);
    return total;
}

std::int64_t ProfileHelper::GetTotalSpinsOnSession()
{
    return PerRun<SessionSpins>().total;
}
} // namespace glimmerpot
