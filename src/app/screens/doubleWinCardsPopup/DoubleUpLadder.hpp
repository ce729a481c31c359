#pragma once

#include <array>
#include <cstdint>

namespace glimmerpot
{
/// What one to five right guesses make of a win.
using DoubleUpLadder = std::array<std::int64_t, 5>;

/// 2, 4, 8 and 16 times the win, then 32 times raised by 30 % and rounded to a round amount.
DoubleUpLadder MakeDoubleUpLadder(std::int64_t win);
} // namespace glimmerpot
