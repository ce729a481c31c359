#pragma once

#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
/// The rhythm of one picture that plays now and then, counted in frames: it waits `currentDelay` frames, plays
/// for `time` frames while `currentTime` counts them, then rests for `delay` frames and plays again. Its owner does
/// the counting.
struct DelayTime
{
    int delay = 0;
    int currentDelay = 0;
    int time = 0;
    int currentTime = 0;
    Handle<Image> spriteRenderer;
};

/// The record of a UI picture. Sprites and UI pictures are both an `Image` here, so it is the same.
using DelayTime2 = DelayTime;
} // namespace glimmerpot
