/*
 * Steps a bet up and down by its index in BetListAll, between MinBet and MaxSuperBet, while the
 * search for a share of the balance keeps to BetListByLevel. Both lists are expected in ascending
 * order.
 */
#include "game/frame/BetSteps.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot::BetSteps
{
namespace
{
/// -1 for a bet that is not on the ladder.
std::ptrdiff_t StepOf(const BetInfoVo& bets, std::int64_t bet)
{
    const auto step = std::ranges::find(bets.BetListAll, bet);
    return step == bets.BetListAll.end() ? -1 : step - bets.BetListAll.begin();
}
} // namespace

// A bet that is not on the ladder has step -1 and so counts as below the foot: it can be raised
// but not lowered.
bool CanRaise(const BetInfoVo& bets, std::int64_t bet)
{
    return StepOf(bets, bet) < StepOf(bets, bets.MaxSuperBet);
}

bool CanLower(const BetInfoVo& bets, std::int64_t bet)
{
    return StepOf(bets, bets.MinBet) < StepOf(bets, bet);
}

std::int64_t Higher(const BetInfoVo& bets, std::int64_t bet)
{
    // For an unknown bet below the maximum, -1 + 1 gives index 0.
    return bet < bets.MaxSuperBet ? bets.BetListAll[StepOf(bets, bet) + 1] : bets.MinBet;
}

std::int64_t Lower(const BetInfoVo& bets, std::int64_t bet)
{
    return bet > bets.MinBet ? bets.BetListAll[std::max<std::ptrdiff_t>(StepOf(bets, bet) - 1, 0)] : bets.MaxSuperBet;
}

std::int64_t NearestToShare(const BetInfoVo& bets, std::int64_t balance, float share)
{
    const double target = std::trunc(static_cast<float>(balance) * share);
    const auto distance = [target](std::int64_t bet) { return std::abs(static_cast<double>(bet) - target); };

    std::int64_t nearest = bets.MinBet;
    // For a target of 105, bets of 100 and 110 are equally near, and `<=` lets the later one win.
    // An empty list leaves MinBet.
    for (const std::int64_t bet : bets.BetListByLevel)
        if (distance(bet) <= distance(nearest))
            nearest = bet;
    return nearest;
}
} // namespace glimmerpot::BetSteps
