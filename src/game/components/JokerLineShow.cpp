/*
 * Sorts symbols into three ranks, which set the sound, the pulses and the extra showing time, and
 * works out how long a win is shown and counted.
 */
#include "game/components/JokerLineShow.hpp"

#include "app/model/SoundModel.hpp"

namespace glimmerpot
{
namespace
{
constexpr JokerLineShow::Rank LOW{&SoundModel::DudodAzev2CeresnaSPomarancSlivka, 2, 0.5f, 0};
constexpr JokerLineShow::Rank MIDDLE{&SoundModel::DudodAzev2BarHroznoZvonec, 4, 1.3f, 1};
constexpr JokerLineShow::Rank TOP{&SoundModel::DudodAzev2Sedma, 8, 4.5f, 5};
} // namespace

const JokerLineShow::Rank& JokerLineShow::RankOf(int symbol) const
{
    return symbol == topSymbol ? TOP : middleSymbols.Contains(symbol) ? MIDDLE : LOW;
}

float JokerLineShow::ShowTime(const WinLineVo& win) const
{
    // A top symbol with jokers, not on a full screen, is shown for 0.5 + 0.7 + 0.3 + 5 = 6.5 s.
    return CountTime(win) + 0.3f + RankOf(win._symbolType).extraSeconds;
}

float JokerLineShow::CountTime(const WinLineVo& win)
{
    return 0.5f + (win._jokerCount > 0 ? 0.7f : 0) + (win._lineNumber == FULL_SCREEN_LINE ? 1.5f : 0);
}
} // namespace glimmerpot
