/*
 * Times a plain SDL window that draws fixed sprites, as the yardstick for the game's own times.
 * MeasureFloor creates the window, draws once, and then draws the same window repeatedly for the
 * median. Its two figures are divisors in MeasureLaunch and MeasureMachines, so it has to run
 * before them.
 */
#include "tools/bench/Measurements.hpp"
#include "tools/bench/Samples.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace glimmerpot
{
namespace
{
constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;
constexpr int SPRITES = 150;
constexpr int SPRITE_SIDE = 64;
constexpr int FRAMES = 200;

// Turns SDL's null result into an exception, reading SDL_GetError at once, before another SDL call
// can replace the message.
template <class T>
T* Checked(T* object)
{
    if (!object)
        throw std::runtime_error(SDL_GetError());
    return object;
}

/// Uses none of the game's code, so that no change to the game can move the floor.
class BareWindow
{
public:
    BareWindow()
    {
        // SDL reads these hints when it starts the video driver and creates the renderer and
        // textures, so they must be set before the calls below.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_window = Checked(SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL));
        m_renderer = Checked(SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED));
        m_layer = CreateTexture(2 * WIDTH, 2 * HEIGHT);
        m_sprite = CreateTexture(2 * SPRITE_SIDE, 2 * SPRITE_SIDE);
    }

    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    ~BareWindow()
    {
        // Destroying the renderer also frees its textures, and SDL_Quit closes the window that is
        // left.
        SDL_DestroyRenderer(m_renderer);
        SDL_Quit();
    }

    void Draw() const
    {
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_layer, nullptr, nullptr);
        SDL_RenderCopy(m_renderer, m_layer, nullptr, nullptr);
        for (int i = 0; i < SPRITES; ++i)
        {
            // Fifteen sprites of 64 fill the width of 960, and ten rows 52 apart overlap by 12.
            // The last, i = 149, lies at 896, 468 and ends at 532, within the height of 540.
            const SDL_Rect place{i % 15 * SPRITE_SIDE, i / 15 * 52, SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopy(m_renderer, m_sprite, nullptr, &place);
        }
        SDL_RenderPresent(m_renderer);
        glFinish();
    }

private:
    /// Half transparent and, like the game's art, twice as fine as it is shown.
    SDL_Texture* CreateTexture(int width, int height) const
    {
        SDL_Texture* texture =
            Checked(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
        const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0x80A06040);
        // The pitch is the length of a row in bytes, not pixels.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_layer = nullptr;
    SDL_Texture* m_sprite = nullptr;
};
} // namespace

void MeasureFloor(Figures& figures)
{
    std::optional<BareWindow> window;
    // The optional starts empty so that creating the window counts towards the first frame, yet
    // the window outlives the lambda for the next measurement.
    figures["floor_first_frame_ms"] = Samples::Time([&] { window.emplace().Draw(); });
    figures["floor_frame_ms"] = Samples::TimeEach(FRAMES, [&] { window->Draw(); }).Median();
}
} // namespace glimmerpot
