/*
 * Updates the counters at the start and end of a spin, after a double-up and after a level-up
 * reward. The balance passed in is the one before the bet or win is applied, and the highest and
 * lowest are derived from it.
 */
#include "app/components/PlayCounters.hpp"

#include "External_Assets/Utils/MathHelper.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
std::string_view ClassOf(float multiplier)
{
    // Must stay in descending order, as the first bound reached wins: 12 is "big", exactly 5 is
    // "fire" and 0.5 is "win".
    constexpr std::pair<float, std::string_view> LOWER_BOUNDS[] = {{20, "mega"}, {10, "big"}, {5, "fire"}};
    for (const auto& [bound, name] : LOWER_BOUNDS)
        if (multiplier >= bound)
            return name;
    return multiplier > 0 ? "win" : "lose";
}

void Add(std::int64_t& sum, std::int64_t coins)
{
    sum = MathHelper::SaturatingAdd(sum, coins);
}

void Extend(PlayCounters::Outcome& outcome, PlayCounters::Outcome& opposite)
{
    ++outcome.spins;
    // The streak is raised before the comparison, so the current spin counts.
    outcome.longestStreak = std::max(outcome.longestStreak, ++outcome.streak);
    opposite.streak = 0;
}
} // namespace

void PlayCounters::CountSpinStart(std::int64_t balance, std::int64_t bet, bool autoplay)
{
    lowestBalance = std::min(lowestBalance.value_or(balance), MathHelper::SaturatingAdd(balance, -bet));
    autoplaySpins += autoplay;
    Add(coinsBet, bet);
}

void PlayCounters::CountSpinEnd(std::int64_t balance, std::int64_t win, float multiplier, bool featureGame)
{
    Add(coinsEarned, win);
    highestBalance = std::max(highestBalance, MathHelper::SaturatingAdd(balance, win));
    featureGames += featureGame;
    highestMultiplier = std::max(highestMultiplier, multiplier);
    ++spinsPerClass[ClassOf(multiplier)];
    // Won or lost depends on the coins, whereas the class above depends on the multiplier.
    if (win <= 0)
        return Extend(lost, won);
    Extend(won, lost);
    ++doubleUpsPossible;
}

void PlayCounters::CountDoubleUp(std::int64_t balance, std::int64_t stake, std::int64_t win, int level)
{
    ++doubleUpsTaken;
    highestBalance = std::max(highestBalance, MathHelper::SaturatingAdd(balance, win));
    if (win == 0)
        return Add(doubleUpCoinsLost, stake);
    // Only the gain counts: a stake of 100 that wins 200 adds 100.
    Add(doubleUpCoinsEarned, win - stake);
    highestDoubleUpLevel = std::max(highestDoubleUpLevel, level);
}

void PlayCounters::CountLevelUpReward(std::int64_t balance, std::int64_t reward)
{
    Add(levelUpRewards, reward);
    highestBalance = std::max(highestBalance, MathHelper::SaturatingAdd(balance, reward));
}
} // namespace glimmerpot
