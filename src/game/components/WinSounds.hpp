#pragma once

#include "app/model/SoundModel.hpp"

#include <vector>

namespace glimmerpot
{
class Sequence;

/// The series of sounds that several machines play.
namespace WinSounds
{
/// One rising note for each of five reels, for a scatter that lands there.
std::vector<Sound> ScatterLandings();

/// The chime of a spin's win number `lineOrder`: twenty of them rise, and any later one is the first again.
Sound Chime(int lineOrder);

/// Closes a run of three or more wins at `time` with a flourish that grows with their number. Returns when it is over.
float ScheduleFlourish(Sequence& presentation, float time, int winCount);
} // namespace WinSounds
} // namespace glimmerpot
