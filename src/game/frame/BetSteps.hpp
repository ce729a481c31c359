#pragma once

#include "app/model/BetInfoVo.hpp"

/// Moves along the ladder of bets.
namespace glimmerpot::BetSteps
{
bool CanRaise(const BetInfoVo& bets, std::int64_t bet);
bool CanLower(const BetInfoVo& bets, std::int64_t bet);

/// The next step, wrapping round at the ends. From a bet that is not on the ladder both lead to its foot.
std::int64_t Higher(const BetInfoVo& bets, std::int64_t bet);
std::int64_t Lower(const BetInfoVo& bets, std::int64_t bet);

/// The bet of the player's level that is nearest to a share of the balance; the higher of two equally near.
std::int64_t NearestToShare(const BetInfoVo& bets, std::int64_t balance, float share);
} // namespace glimmerpot::BetSteps
