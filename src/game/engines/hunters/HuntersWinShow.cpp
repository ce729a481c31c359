/*
 * Tells how long a Hunters win is shown and with which sound, from a table keyed by symbol. The
 * time for wilds is separate, so callers can add it or use it as a delay.
 */
#include "game/engines/hunters/HuntersWinShow.hpp"

#include "game/engines/hunters/rules/HuntersSymbols.hpp"

namespace glimmerpot
{
namespace
{
using Symbols = HuntersSymbols;

constexpr int ANY = WinShowRow::ANY_COUNT;

constexpr WinShowRow SHOWS[] = {
    {{Symbols::Symbol1, Symbols::Symbol2, Symbols::Symbol3, Symbols::Symbol4}, ANY, {0.5f, &SoundModel::HuntersQJ109}},
    {{Symbols::Symbol5, Symbols::Symbol6}, ANY, {0.5f, &SoundModel::HuntersAK}},
    {{Symbols::Vtak}, ANY, {1.0f, &SoundModel::HuntersOrol}},
    {{Symbols::Byvol}, ANY, {1.0f, &SoundModel::HuntersBizon}},
    {{Symbols::Pes}, ANY, {1.0f, &SoundModel::HuntersVlk}},
    {{Symbols::Pistolnik}, ANY, {1.5f, &SoundModel::HuntersPolovnik}},
    {{Symbols::Scatter}, ANY, {0.5f, &SoundModel::HuntersChata}},
};
} // namespace

float HuntersWildTime(const WinLineVo& win)
{
    return win._wildCount > 0 ? 1.0f : 0.0f;
}

WinShow HuntersWinShow(const WinLineVo& win)
{
    // The table has no row for Wild, so a win of wilds alone falls back to half a second.
    return FindWinShow(SHOWS, win, {.seconds = 0.5f});
}
} // namespace glimmerpot
