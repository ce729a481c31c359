/*
 * Turns float multipliers into whole coins and adds them up over a list of wins. Results stop at
 * the limits of the 64-bit coin type instead of wrapping.
 */
#include "game/common/Coins.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace glimmerpot
{
namespace
{

constexpr int SIGNIFICANT_DIGITS = 7;
constexpr std::int64_t MOST_COINS = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t FEWEST_COINS = std::numeric_limits<std::int64_t>::min();

// Widening 0.7F directly gives about 0.69999999, which at a bet of 10 would be cut to 6 coins;
// through the text "0.7" it pays 7.
double AsDecimal(float value)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, SIGNIFICANT_DIGITS);
    double decimal = 0;
    std::from_chars(text.begin(), written.ptr, decimal);
    return decimal;
}

} // namespace

std::int64_t CoinsFor(float multiplier, std::int64_t bet)
{
    const double coins = AsDecimal(multiplier) * static_cast<double>(bet);
    if (std::isnan(coins))
        return 0;
    // The largest coin count becomes 2^63 as a double, one more than the type holds, so equality
    // must be caught too, before the cast.
    if (coins >= static_cast<double>(MOST_COINS))
        return MOST_COINS;
    if (coins <= static_cast<double>(FEWEST_COINS))
        return FEWEST_COINS;
    return static_cast<std::int64_t>(coins);
}

std::int64_t TotalWin(const WinList& wins, std::int64_t bet)
{
    std::int64_t total = 0;
    for (const WinLineVo& win : wins)
    {
        const std::int64_t coins = CoinsFor(win._betWinMultiplier, bet);
        if (__builtin_add_overflow(total, coins, &total))
            return coins > 0 ? MOST_COINS : FEWEST_COINS;
    }
    return total;
}

} // namespace glimmerpot
