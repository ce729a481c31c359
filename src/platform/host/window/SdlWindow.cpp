/*
 * Opens one SDL window with an OpenGL ES 3 context and keeps its size, place and full-screen state
 * consistent. The constructor depends on member order: the video system comes up first, the shape
 * is fitted to the display, the window is made from that shape, and the context from the window;
 * destruction runs the other way. Two routes lead to full screen, SDL's own and a hand-made one
 * for X11 without a window manager, and both record the result in the shared shape. That shape
 * keeps the plain size throughout, so it can be restored later.
 */
#include "platform/host/window/SdlWindow.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Pixels.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace glimmerpot
{
namespace
{
constexpr const char* TITLE = "Glimmerpot";

// SDL_GetError reports the latest failure, so this must be called before any other SDL call. The
// text is copied into the exception, which makes the cleanup during unwinding harmless to it.
[[noreturn]] void Fail(std::string_view problem)
{
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

/// Without a display SDL turns to a driver that shows nothing, and does not say so.
bool HasFallenBack()
{
    // The name is null until the video system is up, so this may only be asked after
    // SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before SDL_CreateWindow.
void AskForContext()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The depth buffer is declined explicitly, because SDL asks for one by default.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The size may have been remembered on a larger display.
WindowShape FitToDisplay(WindowShape shape)
{
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0)
    {
        // The smallest ratio shrinks both sides alike, and the 1.0 keeps a small window from
        // growing. A shape of 2560x1440 on a usable area of 1920x1080 gives 0.75, hence 1920x1080.
        const double share = std::min({1.0, 1.0 * display.w / shape.width, 1.0 * display.h / shape.height});
        shape.width = static_cast<int>(shape.width * share);
        shape.height = static_cast<int>(shape.height * share);
    }
    return shape;
}

/// Whether an X window manager has announced itself, as the desktop standards ask. Elsewhere there always is one.
bool HasWindowManager(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version to learn the layout of the struct, and fails the call if it is not
    // filled in.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // True asks only for an atom that already exists. If no client has ever named it, the result
    // is None and the property need not be read.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool announced = check != None &&
                           XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                              &format, &count, &left, &data) == Success &&
                           count == 1;
    XFree(data);
    return announced;
}

/// Full screen is entered once the window exists, where it can be seen whether a window manager will do it.
SDL_Window* CreateWindow(SdlWindow::Kind kind, const WindowShape& shape)
{
    AskForContext();
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= kind == SdlWindow::Kind::Visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width, shape.height, flags);
    // By now the Video member is complete, so throwing from here still shuts the video system
    // down.
    if (!window)
        Fail("cannot open a window");
    return window;
}
} // namespace

// The hints come before SDL_InitSubSystem because the driver and the signal handlers are chosen
// there.
SdlWindow::Video::Video(Kind kind)
{
    // The environment's choice of driver wins over this one.
    if (kind == Kind::Offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A script is interrupted like any other program; the player's game hears a signal as a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    // The click that brings the window to the front also reaches the game instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to play on");
    if (kind == Kind::Visible && HasFallenBack())
    {
        // A constructor that throws gets no destructor call, so the subsystem is released by hand
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to play on (SDL_VIDEODRIVER=offscreen runs the game unseen)");
    }
}

SdlWindow::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::SdlWindow(Kind kind, WindowShape shape)
    : m_video(kind), m_shape(kind == Kind::Visible ? FitToDisplay(shape) : shape),
      m_window(CreateWindow(kind, m_shape), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext)
{
    if (!m_context)
        Fail("the graphics driver does not offer OpenGL ES 3");
    SDL_SetWindowMinimumSize(m_window.get(), WindowShape::MIN_WIDTH, WindowShape::MIN_HEIGHT);
    // This acts on the current context, which SDL_GL_CreateContext has just made current. An
    // interval of 1 makes Present wait for the display; 0 lets an offscreen run go as fast as it
    // can.
    SDL_GL_SetSwapInterval(kind == Kind::Visible ? 1 : 0);
    // The flag holds the wish at this point, not the state. It is cleared first because
    // SetFullScreen returns at once when the state already matches; should the switch fail, it
    // rightly stays false.
    if (std::exchange(m_shape.fullScreen, false))
        SetFullScreen(true);
}

Vec2 SdlWindow::DrawableSize() const
{
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    // At least one pixel each way, so that callers can divide by the size.
    return glm::max(size, 1);
}

Vec2 SdlWindow::ToWorld(int x, int y) const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    const Vec2 share = Vec2(x, y) / Vec2(glm::max(size, 1));
    // Moves the origin to the centre and turns y upwards. In a 1280x720 window with 2560x1440
    // pixels, the point (320, 180) has shares of 0.25 and becomes (-640, 360).
    return Vec2(share.x - 0.5f, 0.5f - share.y) * DrawableSize();
}

bool SdlWindow::IsMinimised() const
{
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlWindow::NoteResize()
{
    // A full-screen or maximised size is not the plain one and would overwrite the size to return
    // to.
    if (!m_shape.fullScreen && (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MAXIMIZED) == 0)
        SDL_GetWindowSize(m_window.get(), &m_shape.width, &m_shape.height);
}

void SdlWindow::ToggleFullScreen()
{
    SetFullScreen(!m_shape.fullScreen);
}

void SdlWindow::SetFullScreen(bool fullScreen)
{
    if (fullScreen == m_shape.fullScreen)
        return;
    if (!HasWindowManager(m_window.get()))
        return CoverDisplay(fullScreen);
    // Read before the switch, while the flags still describe the window as it was. It is used only
    // on the way in.
    const bool maximised = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MAXIMIZED) != 0;
    if (SDL_SetWindowFullscreen(m_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return Log::Warning("cannot switch to or from full screen: {}", SDL_GetError());
    // Set only after SDL has agreed, so a failed switch leaves the shape telling the truth.
    m_shape.fullScreen = fullScreen;
    // Leaving full screen, SDL gives the window its plain size back, even where it was maximised before.
    if (fullScreen)
        m_maximisedBeneath = maximised;
    else if (std::exchange(m_maximisedBeneath, false))
        SDL_MaximizeWindow(m_window.get());
}

void SdlWindow::CoverDisplay(bool fullScreen)
{
    // These bounds serve for leaving: the remembered position and the plain size. Entering
    // replaces them with the whole display.
    SDL_Rect bounds{m_plainPosition.x, m_plainPosition.y, m_shape.width, m_shape.height};
    if (fullScreen)
    {
        SDL_GetWindowPosition(m_window.get(), &m_plainPosition.x, &m_plainPosition.y);
        // The index is negative when SDL cannot tell the display; the first one is taken then.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window.get())), &bounds) != 0)
            return Log::Warning("cannot switch to full screen: {}", SDL_GetError());
    }
    // Set before the resize, so that NoteResize does not take the display's size for the plain
    // one.
    m_shape.fullScreen = fullScreen;
    SDL_SetWindowPosition(m_window.get(), bounds.x, bounds.y);
    SDL_SetWindowSize(m_window.get(), bounds.w, bounds.h);
}

void SdlWindow::SetIcon(Pixels icon)
{
    // The surface borrows the bytes of `icon`, which live until this function returns. SDL keeps
    // its own copy for the window, so the surface can be freed straight away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.width, icon.height, 32,
                                                              icon.width * Pixels::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::Present()
{
    SDL_GL_SwapWindow(m_window.get());
}
} // namespace glimmerpot
