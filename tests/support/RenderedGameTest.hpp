#pragma once

#include "platform/core/Color.hpp"
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
/// The whole game, whose frames can be drawn and looked at.
class RenderedGameTest : public GameTest
{
protected:
    RenderedGameTest() : GameTest({.mode = LaunchOptions::Mode::Offscreen}) {}

    /// The colour of the frame, drawn now, at a pixel counted from the top left.
    static Color PixelAt(int x, int y);
    /// Where `tap NAME` would tap, as a pixel counted from the top left.
    glm::ivec2 PixelOf(std::string_view name);
    /// The contrast ratio of two colours, from 1 (none) to 21 (black on white), as for legible text.
    static float Contrast(Color a, Color b);
};
} // namespace glimmerpot
