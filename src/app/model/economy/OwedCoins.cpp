/*
 * Keeps wins and level-up rewards that are not yet credited in the profile, and pays both in one
 * sum through PayOwedCoins.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
/// A stored amount below zero is owed as nothing.
std::int64_t TakeOwed(std::int64_t& owed)
{
    // The exchange clears the field as it is read.
    return std::max<std::int64_t>(std::exchange(owed, 0), 0);
}
} // namespace

void ProfileHelper::KeepOwedWin(std::int64_t coins)
{
    UserProfileVo& profile = Profile();
    coins = std::max<std::int64_t>(coins, 0);
    // An unchanged amount needs no save.
    if (profile.OwedWin == coins)
        return;
    profile.OwedWin = coins;
    profile.Save();
}

void ProfileHelper::ClearOwedLevelUpReward(std::int64_t reward)
{
    UserProfileVo& profile = Profile();
    profile.OwedLevelUpReward =
        std::max<std::int64_t>(MathHelper::SaturatingSubtract(profile.OwedLevelUpReward, reward), 0);
    profile.Save();
}

void ProfileHelper::PayOwedCoins()
{
    UserProfileVo& profile = Profile();
    if (profile.OwedWin == 0 && profile.OwedLevelUpReward == 0)
        return;
    const std::int64_t owed = MathHelper::SaturatingAdd(TakeOwed(profile.OwedWin), TakeOwed(profile.OwedLevelUpReward));
    // The cleared debts are saved before the coins are added, so an interruption between the two
    // does not leave them to be paid again.
    profile.Save();
    if (owed > 0)
        AddSoftCurrency(owed, CurrencyDispatcher::DEFAULT);
}
} // namespace glimmerpot
