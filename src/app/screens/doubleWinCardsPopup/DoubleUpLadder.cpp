/*
 * Computes the double-up payouts by doubling the win five times, then raising and rounding the
 * last amount.
 */
#include "app/screens/doubleWinCardsPopup/DoubleUpLadder.hpp"

#include "External_Assets/Utils/MathHelper.hpp"

#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr float TOP_RUNG_BONUS = 1.3f;

float RoundingUnit(std::int64_t coins)
{
    for (const float unit : {100'000.0f, 10'000.0f, 1000.0f})
        if (coins > static_cast<std::int64_t>(unit))
            return unit;
    return coins < 100 ? 10 : 100;
}

/// In single precision, with halves going to the even side.
std::int64_t TopRung(std::int64_t coins)
{
    // The unit follows the amount before the bonus. A win of 50 ends at 1600, which is over 1000;
    // 2080 is then 2.08 units, and the rung pays 2000.
    const float unit = RoundingUnit(coins);
    const float units = std::nearbyint(static_cast<float>(coins) * TOP_RUNG_BONUS / unit);
    return MathHelper::Truncate(double{units} * double{unit});
}
} // namespace

DoubleUpLadder MakeDoubleUpLadder(std::int64_t win)
{
    DoubleUpLadder rungs;
    for (std::int64_t& rung : rungs)
        rung = win = MathHelper::SaturatingAdd(win, win);
    rungs.back() = TopRung(rungs.back());
    return rungs;
}
} // namespace glimmerpot
