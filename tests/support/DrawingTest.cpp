/*
 * Builds small scenes from template text and flat colour blocks, steps them and reads back the
 * drawn pixels. The engine and the offscreen window are members, so both exist by the time the
 * constructor registers the renderer. `Shows` draws a new picture for each question, so it sees
 * the scene as it stands at that moment.
 */
#include "tests/support/DrawingTest.hpp"

#include "platform/host/render/GlRenderer.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Templates.hpp"

namespace glimmerpot
{

Node& SceneFixture::Build(std::string_view xml)
{
    return Templates::InstantiateText(xml, m_engine->GetScene().Root());
}

void SceneFixture::Step(int frames)
{
    while (frames-- > 0)
        m_engine->Step();
}

Sprite SceneFixture::Blocks(int columns, std::initializer_list<Color> colors)
{
    constexpr int SIDE = 16;
    // The division is whole, so an incomplete last row is dropped: 5 colours in 2 columns make 2
    // rows.
    Pixels pixels(columns * SIDE, static_cast<int>(colors.size()) / columns * SIDE);
    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            // With 3 columns, pixel (20, 35) lies in block column 1 of row 2 and takes colour 7.
            const Color color = colors.begin()[y / SIDE * columns + x / SIDE] * 255;
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, pixels.At(x, y));
        }
    }
    return Sprite(Texture::FromPixels(std::move(pixels)));
}

DrawingTest::DrawingTest()
{
    Services::Provide<IRenderer>(std::make_shared<GlRenderer>());
}

DrawingTest::~DrawingTest()
{
    // The renderer goes while its context still exists.
    m_engine.reset();
}

Pixels DrawingTest::Picture()
{
    return SceneRenderer::Capture(static_cast<int>(m_engine->ScreenSize().x),
                                  static_cast<int>(m_engine->ScreenSize().y));
}

testing::AssertionResult DrawingTest::Shows(Vec2 position, Color expected)
{
    constexpr float TOLERANCE = 0.02f;
    const Pixels picture = Picture();
    // World y grows upwards from the centre, picture rows downwards from the top: in a 960 by 540
    // picture (10, 20) reads column 490, row 250.
    const std::uint8_t* pixel =
        picture.At(picture.width / 2 + static_cast<int>(position.x), picture.height / 2 - static_cast<int>(position.y));
    const Color shown{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    const Color error = shown - expected;
    // The worst channel decides, with about 5 steps of 255 to spare; alpha is not compared.
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= TOLERANCE)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << shown.r << ' ' << shown.g << ' ' << shown.b;
}

} // namespace glimmerpot
