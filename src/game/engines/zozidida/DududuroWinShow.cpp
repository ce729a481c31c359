/*
 * Finds the show time and the sound of a win by symbol group and number of cells; the engine reads
 * the seconds and the cells read the sound.
 */
#include "game/engines/zozidida/DududuroWinShow.hpp"

#include "game/engines/zozidida/rules/DududuroSymbols.hpp"

namespace glimmerpot
{
namespace
{
using Symbols = DududuroSymbols;

constexpr SymbolSet LOW{Symbols::Citron, Symbols::Pomaranc, Symbols::Ceresna, Symbols::Slivka, Symbols::Scatter};
constexpr SymbolSet MIDDLE{Symbols::Melon, Symbols::Hrozno};
constexpr SymbolSet SEVEN{Symbols::Sedma};

// The row for two cells serves cherries, which alone pay from two on a line.
constexpr WinShowRow SHOWS[] = {
    {LOW, 2, {1.0f, &SoundModel::DududuroAnimCeresne2}},  {LOW, 3, {1.4f, &SoundModel::DududuroAnimCeresne3}},
    {LOW, 4, {1.6f, &SoundModel::DududuroAnimCeresne4}},  {LOW, 5, {2.4f, &SoundModel::DududuroAnimCeresne5}},
    {MIDDLE, 3, {1.6f, &SoundModel::DududuroAnimMelon3}}, {MIDDLE, 4, {2.2f, &SoundModel::DududuroAnimMelon4}},
    {MIDDLE, 5, {2.4f, &SoundModel::DududuroAnimMelon5}}, {SEVEN, 3, {2.5f, &SoundModel::DududuroAnimSedma3}},
    {SEVEN, 4, {7.2f, &SoundModel::DududuroAnimSedma4}},  {SEVEN, 5, {7.2f, &SoundModel::DududuroAnimSedma5}},
};
} // namespace

WinShow DududuroWinShow(const WinLineVo& win)
{
    // A win that no row fits, such as five jokers with their symbol 0, is shown for 1.2 s.
    return FindWinShow(SHOWS, win, {.seconds = 1.2f});
}
} // namespace glimmerpot
