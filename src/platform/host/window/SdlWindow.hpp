#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/host/window/WindowShape.hpp"

#include <memory>

struct SDL_Window;

namespace glimmerpot
{
struct Pixels;

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class SdlWindow
{
public:
    enum class Kind
    {
        /// On the player's display, resizable, in step with its refresh.
        Visible,
        /// Needs no display.
        Offscreen
    };

    /// @throws std::runtime_error with a message for the player when there is no display or no OpenGL ES 3.
    SdlWindow(Kind kind, WindowShape shape);

    /// In pixels, of which a high-density display has several to a desktop unit.
    Vec2 DrawableSize() const;
    /// From the desktop's units (origin top left) to the game's.
    Vec2 ToWorld(int x, int y) const;
    bool IsMinimised() const;

    const WindowShape& Shape() const { return m_shape; }
    /// To be called when the player has resized the window.
    void NoteResize();
    void ToggleFullScreen();
    void SetFullScreen(bool fullScreen);
    void SetIcon(Pixels icon);

    /// Shows what has been drawn.
    void Present();

private:
    /// Without a window manager nobody acts on a request for full screen, so the window covers the display itself.
    void CoverDisplay(bool fullScreen);

    /// Keeps the video system up.
    struct Video
    {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video m_video;
    WindowShape m_shape;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    /// Where the plain window stood while it covers the display without a window manager.
    glm::ivec2 m_plainPosition{};
    /// Whether the window was maximised when it went to full screen, so that leaving full screen maximises it again.
    bool m_maximisedBeneath = false;
};
} // namespace glimmerpot
