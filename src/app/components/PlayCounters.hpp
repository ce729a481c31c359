/*
 * Plain counters that start afresh by assigning an empty value; `PlayStatistics` keeps one set for
 * the run and one for the series and passes each event to both.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace glimmerpot
{
/// What happened over a stretch of play. Sums of coins saturate.
struct PlayCounters
{
    struct Outcome
    {
        int spins = 0;
        // Spins of this outcome in a row up to now; the opposite outcome sets it to 0.
        int streak = 0;
        int longestStreak = 0;
    };

    Outcome won;
    Outcome lost;
    /// By "lose", "win", "fire", "big" and "mega".
    std::map<std::string_view, int> spinsPerClass;
    int autoplaySpins = 0;
    int featureGames = 0;
    float highestMultiplier = 0;

    // Goes up with each won spin, whether or not the player doubles.
    int doubleUpsPossible = 0;
    int doubleUpsTaken = 0;
    int highestDoubleUpLevel = 1;
    std::int64_t doubleUpCoinsEarned = 0;
    std::int64_t doubleUpCoinsLost = 0;

    std::int64_t levelUpRewards = 0;
    std::int64_t coinsEarned = 0;
    std::int64_t coinsBet = 0;
    // Empty until a first balance is known, as a 0 would pass for the lowest.
    std::optional<std::int64_t> lowestBalance;
    std::int64_t highestBalance = 0;

    void CountSpinStart(std::int64_t balance, std::int64_t bet, bool autoplay);
    void CountSpinEnd(std::int64_t balance, std::int64_t win, float multiplier, bool featureGame);
    void CountDoubleUp(std::int64_t balance, std::int64_t stake, std::int64_t win, int level);
    void CountLevelUpReward(std::int64_t balance, std::int64_t reward);
};
} // namespace glimmerpot
