/*
 * Picks the sounds that accompany a spin's wins by their place and number. Chime and
 * ScatterLandings only hand sounds out, while ScheduleFlourish puts one on the caller's timeline
 * and returns the moved end time, to which the caller can attach what follows.
 */
#include "game/components/WinSounds.hpp"

#include "platform/tween/Sequence.hpp"

namespace glimmerpot::WinSounds
{
namespace
{
constexpr Sound CHIMES[] = {
    &SoundModel::FennimarWinCink1,  &SoundModel::FennimarWinCink2,  &SoundModel::FennimarWinCink3,
    &SoundModel::FennimarWinCink4,  &SoundModel::FennimarWinCink5,  &SoundModel::FennimarWinCink6,
    &SoundModel::FennimarWinCink7,  &SoundModel::FennimarWinCink8,  &SoundModel::FennimarWinCink9,
    &SoundModel::FennimarWinCink10, &SoundModel::FennimarWinCink11, &SoundModel::FennimarWinCink12,
    &SoundModel::FennimarWinCink13, &SoundModel::FennimarWinCink14, &SoundModel::FennimarWinCink15,
    &SoundModel::FennimarWinCink16, &SoundModel::FennimarWinCink17, &SoundModel::FennimarWinCink18,
    &SoundModel::FennimarWinCink19, &SoundModel::FennimarWinCink20};

struct Flourish
{
    int fewestWins;
    Sound sound;
    float seconds;
};

// From the highest number down, because the first row that fits is taken: nine wins pass over 16
// and get the two seconds of row 8. In rising order they would stop at 3.
constexpr Flourish FLOURISHES[] = {
    {16, &SoundModel::FennimarWinEnd3, 3},
    {8, &SoundModel::FennimarWinEnd2, 2},
    {3, &SoundModel::FennimarWinEnd1, 1},
};
} // namespace

std::vector<Sound> ScatterLandings()
{
    return {&SoundModel::BooksPadlaKnihaLine1, &SoundModel::BooksPadlaKnihaLine2, &SoundModel::BooksPadlaKnihaLine3,
            &SoundModel::BooksPadlaKnihaLine4, &SoundModel::BooksPadlaKnihaLine5};
}

Sound Chime(int lineOrder)
{
    // Wins 0 to 19 rise through the list; win 20 and all after it repeat entry 0 and don't climb
    // again.
    return CHIMES[lineOrder < std::ssize(CHIMES) ? lineOrder : 0];
}

float ScheduleFlourish(Sequence& presentation, float time, int winCount)
{
    for (const Flourish& flourish : FLOURISHES)
        if (winCount >= flourish.fewestWins)
        {
            presentation.InsertCallback(time, [sound = flourish.sound] { PlaySound(sound); });
            return time + flourish.seconds;
        }
    // One or two wins add nothing, and the time comes back unchanged.
    return time;
}
} // namespace glimmerpot::WinSounds
