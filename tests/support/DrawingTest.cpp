#include "tests/support/DrawingTest.hpp"

#include "platform/host/render/GlRenderer.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Templates.hpp"

#include <SDL.h>

namespace glimmerpot {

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
    Pixels pixels(columns * SIDE, static_cast<int>(colors.size()) / columns * SIDE);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Color color = colors.begin()[y / SIDE * columns + x / SIDE] * 255;
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, pixels.At(x, y));
        }
    }
    return Sprite(Texture::FromPixels(std::move(pixels)));
}

struct DrawingTest::Context {
    Context()
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("", 0, 0, 960, 540, SDL_WINDOW_OPENGL);
        gl = SDL_GL_CreateContext(window);
    }

    ~Context()
    {
        SDL_GL_DeleteContext(gl);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window;
    SDL_GLContext gl;
};

void DrawingTest::SetUp()
{
    m_context = std::make_shared<Context>();
    ASSERT_NE(m_context->gl, nullptr) << SDL_GetError();
    Services::Provide<IRenderer>(std::make_shared<GlRenderer>());
}

void DrawingTest::TearDown()
{
    m_engine.reset();
}

Pixels DrawingTest::Picture()
{
    return SceneRenderer::Capture(static_cast<int>(m_engine->ScreenSize().x), static_cast<int>(m_engine->ScreenSize().y));
}

testing::AssertionResult DrawingTest::Shows(Vec2 position, Color expected)
{
    constexpr float TOLERANCE = 0.02f;
    const Pixels picture = Picture();
    const std::uint8_t* pixel = picture.At(picture.width / 2 + static_cast<int>(position.x), picture.height / 2 - static_cast<int>(position.y));
    const Color shown{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    const Color error = shown - expected;
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= TOLERANCE)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << shown.r << ' ' << shown.g << ' ' << shown.b;
}

} // namespace glimmerpot
