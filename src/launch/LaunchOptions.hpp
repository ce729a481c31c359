#pragma once

#include "platform/host/clock/VirtualClock.hpp"
#include "platform/host/window/WindowShape.hpp"

#include <cstdint>

namespace glimmerpot
{
/// What a program decides about one run of the game.
struct LaunchOptions
{
    enum class Mode
    {
        /// On the virtual clock, with nothing drawn and nothing heard.
        Headless,
        /// The same, but frames can be drawn and captured.
        Offscreen,
        /// A window, sound and the real clock.
        Player
    };

    Mode mode = Mode::Headless;
    std::string dataDirectory;
    std::uint64_t seed = 1;
    /// For a player, unless the data directory remembers another.
    WindowShape shape{960, 540};
    DateTime virtualStart = VirtualClock::DEFAULT_START;
    /// The template that the scene starts from. Empty for a scene with nothing in it.
    std::string firstTemplate = "Main";
};
} // namespace glimmerpot
