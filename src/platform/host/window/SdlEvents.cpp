/*
 * Empties SDL's event queue and passes each event on: player input goes to the current Input as an
 * InputEvent, while quitting, focus and resizing go to the engine or the window. Pointer positions
 * are converted to world coordinates on the way. Once the queue is empty, the engine gets the
 * window's size and paused state.
 */
#include "platform/host/window/SdlEvents.hpp"

#include "platform/host/window/SdlWindow.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/scene/Input.hpp"

#include <SDL.h>

namespace glimmerpot
{
namespace
{
using Kind = InputEvent::Kind;

void Push(InputEvent event)
{
    Input::Current().Push(std::move(event));
}

void Paste()
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    // The event takes its own copy of the text, since SDL's buffer is freed on return.
    if (text)
        Push({.kind = Kind::Text, .text = text.get()});
}

void OnKey(const SDL_KeyboardEvent& event, SdlWindow& window)
{
    const SDL_Keycode key = event.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // A held key acts once, except Backspace, which goes on deleting.
    if (event.repeat && key != SDLK_BACKSPACE)
        return;

    // Must come before the plain Enter branch, or Alt+Enter would be pushed as Enter and not
    // switch full screen.
    if (key == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT)))
        window.ToggleFullScreen();
    else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        Push({Kind::Back});
    else if (key == SDLK_BACKSPACE)
        Push({Kind::Backspace});
    else if (enter)
        Push({Kind::Enter});
    else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        Paste();
}

void OnButton(const SDL_MouseButtonEvent& event, const SdlWindow& window)
{
    // SDL sends presses and releases in the same structure, so the state tells them apart. Other
    // buttons are dropped.
    if (event.button == SDL_BUTTON_LEFT)
        Push({event.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, window.ToWorld(event.x, event.y)});
}

void OnWheel(const SDL_MouseWheelEvent& event, const SdlWindow& window)
{
    // Joins both axes in one number. SDL counts up and right as positive, so scrolling right by 1
    // gives -1, the same as scrolling down by 1.
    Push({Kind::Wheel, window.ToWorld(event.mouseX, event.mouseY), event.preciseY - event.preciseX});
}

void OnWindow(const SDL_WindowEvent& event, SdlWindow& window, Engine& engine)
{
    switch (event.event)
    {
    // SDL sends this for any change of size, whether by the player or by a call such as the
    // full-screen switch.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return window.NoteResize();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    default: return;
    }
}

void OnEvent(const SDL_Event& event, SdlWindow& window, Engine& engine)
{
    switch (event.type)
    {
    case SDL_QUIT: return engine.RequestQuit();
    case SDL_WINDOWEVENT: return OnWindow(event.window, window, engine);
    case SDL_KEYDOWN: return OnKey(event.key, window);
    // Typed characters arrive here, already composed by the system's keyboard layout; OnKey
    // handles just the keys that act as commands.
    case SDL_TEXTINPUT: return Push({.kind = Kind::Text, .text = event.text.text});
    case SDL_MOUSEMOTION: return Push({Kind::PointerMove, window.ToWorld(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnButton(event.button, window);
    case SDL_MOUSEWHEEL: return OnWheel(event.wheel, window);
    default: return;
    }
}
} // namespace

void PumpEvents(SdlWindow& window, Engine& engine)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        OnEvent(event, window, engine);
    // Read after the loop, so the engine gets the state that all of this round's events left
    // behind, even if several resizes came at once.
    engine.SetScreenSize(window.DrawableSize());
    engine.SetPaused(window.IsMinimised());
}
} // namespace glimmerpot
