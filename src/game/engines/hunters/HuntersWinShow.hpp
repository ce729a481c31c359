#pragma once

#include "game/components/WinShow.hpp"

namespace glimmerpot
{
/// How long Hunters shows the multiplier of a win's wilds, before the win itself; 0 without wilds.
float HuntersWildTime(const WinLineVo& win);
/// How long it then shows the win, and to what tune.
WinShow HuntersWinShow(const WinLineVo& win);
} // namespace glimmerpot
