#pragma once

#include "platform/services/IAnalytics.hpp"

/// What analytics reads from the rest of the game. All of it may be asked at any time, also before sign-in.
namespace glimmerpot::PlayerParameters
{
/// The twelve values that describe the player at this moment; none until the profile is ready.
AnalyticsParameterList Common(const char* levelName, double sessionSeconds);

/// Level plus progress as one number of seven digits and at most four decimals.
float LevelWithProgress(int level, float progress);

std::int64_t Balance();
} // namespace glimmerpot::PlayerParameters
