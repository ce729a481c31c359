#pragma once

#include "game/components/WinShow.hpp"

namespace glimmerpot
{
/// How long Books shows a line or the books, and to what tune.
WinShow BooksWinShow(const WinLineVo& win);
/// The same for a line of the expanded symbol.
WinShow BooksFeatureWinShow(const WinLineVo& win);
} // namespace glimmerpot
