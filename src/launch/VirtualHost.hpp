#pragma once

#include "platform/host/clock/VirtualClock.hpp"

namespace glimmerpot
{
/// Gives the running engine a clock, a desktop and an audio device that touch nothing outside the process.
/// `VirtualClock` and `HeadlessWindow` can be had from `Services` under their own names too.
void ProvideVirtualHost(DateTime start = VirtualClock::DEFAULT_START);
} // namespace glimmerpot
