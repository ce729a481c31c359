#pragma once

#include "game/components/WinShow.hpp"

namespace glimmerpot
{
/// How long Zozidida shows a win, and to what tune.
WinShow DududuroWinShow(const WinLineVo& win);
} // namespace glimmerpot
