#pragma once

#include "game/common/WinLineVo.hpp"

#include <cstdint>

namespace glimmerpot
{

/// The whole coins that a multiplier pays at a bet.
///
/// The multiplier counts as its decimal of seven significant digits, so that 0.1 is one tenth, and the product is
/// cut toward zero. A product that is not a number pays nothing; one beyond the range of coins pays the nearest limit.
std::int64_t CoinsFor(float multiplier, std::int64_t bet);

/// The coins of all wins, each cut to whole coins before it is added.
std::int64_t TotalWin(const WinList& wins, std::int64_t bet);

} // namespace glimmerpot
