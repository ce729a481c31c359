/*
 * Reads colours from a freshly captured frame and turns named targets into pixel positions, so
 * that a test can measure the contrast of what is on screen.
 */
#include "tests/support/RenderedGameTest.hpp"

#include "platform/render/SceneRenderer.hpp"
#include "platform/scene/Engine.hpp"
#include "tools/drive/Pointer.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{
/// Relative luminance, from the display's gamma-encoded channels.
float Luminance(Color color)
{
    const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}
} // namespace

Color RenderedGameTest::PixelAt(int x, int y)
{
    const glm::ivec2 size = Engine::Current().ScreenSize();
    const Pixels frame = SceneRenderer::Capture(size.x, size.y);
    const std::uint8_t* pixel = frame.At(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

glm::ivec2 RenderedGameTest::PixelOf(std::string_view name)
{
    const Vec2 position = Pointer::RequireTarget(name);
    const Vec2 topLeft = Pointer::FromPixels(0, 0);
    // Pixel rows grow downwards and world y upwards, so y is subtracted the other way round: with
    // the top left at (-480, 270), a target at (20, 70) is pixel (500, 200).
    return {std::lround(position.x - topLeft.x), std::lround(topLeft.y - position.y)};
}

float RenderedGameTest::Contrast(Color a, Color b)
{
    const float first = Luminance(a);
    const float second = Luminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter, and 0.05
    // keeps black from dividing by zero: 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}
} // namespace glimmerpot
