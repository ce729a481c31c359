#pragma once

#include "platform/core/Color.hpp"
#include "platform/host/window/SdlWindow.hpp"
#include "platform/render/Pixels.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Engine.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace glimmerpot
{

/// A bare engine whose scene the test fills from template text.
class SceneFixture : public testing::Test
{
protected:
    Node& Build(std::string_view xml);
    void Step(int frames = 1);

    /// A sprite of blocks of flat colour, given row by row from the top, each block 16 units square.
    static Sprite Blocks(int columns, std::initializer_list<Color> colors);

    std::optional<Engine> m_engine{std::in_place, 1};
};

/// The same with the real renderer, drawing without a display.
class DrawingTest : public SceneFixture
{
protected:
    DrawingTest();
    ~DrawingTest() override;

    Pixels Picture();
    /// Whether the scene, drawn now, has that colour at a world position.
    testing::AssertionResult Shows(Vec2 position, Color expected);

private:
    SdlWindow m_window{SdlWindow::Kind::Offscreen, {960, 540}};
};

inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};

} // namespace glimmerpot
