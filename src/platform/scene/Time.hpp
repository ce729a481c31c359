#pragma once

#include "platform/core/DateTime.hpp"

#include <cstdint>

/// The clocks of the running game, in seconds. Every frame is one fixed step long.
namespace glimmerpot::Time
{
constexpr int FRAMES_PER_SECOND = 60;
constexpr float STEP = 1.0f / FRAMES_PER_SECOND;

/// How fast game time runs. A change shows from the next frame on.
float Scale();
void SetScale(float scale);

/// Game time of this frame. With a fixed step it needs no smoothing.
float Delta();
/// Game time since launch.
double Now();
/// The frames so far, in seconds, whatever the scale.
double Unscaled();
/// The device's time since launch, which also runs while no frame does.
double Real();
std::int64_t Frame();

DateTime UtcNow();
DateTime LocalNow();

/// Moves on to the next frame. For the engine.
void Advance();
} // namespace glimmerpot::Time
