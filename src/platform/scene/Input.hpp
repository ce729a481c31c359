#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace glimmerpot
{
struct InputEvent
{
    enum class Kind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        Text,
        Backspace,
        Enter
    };

    Kind kind = Kind::PointerMove;
    /// Of pointer and wheel events, in world units: pixels from the centre of the window, y up.
    Vec2 position{0, 0};
    /// Notches; positive is up or left.
    float wheel = 0;
    /// UTF-8, typed or pasted.
    std::string text;
};

/// The one pointer (mouse or first finger) and the keys. The host queues events; the next frame delivers them.
class Input
{
public:
    static Input& Current();

    static Vec2 PointerPosition() { return Current().m_pointer; }
    static bool IsPointerDown() { return Current().m_down; }
    static bool WasPointerPressed() { return Current().m_pressed; }
    static bool WasPointerReleased() { return Current().m_released; }
    /// Escape went down in this frame.
    static bool WasBackPressed() { return Current().m_back; }

    /// For a listener that has answered the back key itself: nobody else sees it.
    void ConsumeBack() { m_back = false; }

    void Push(InputEvent event) { m_queue.push_back(std::move(event)); }
    /// Starts a frame: applies the queued events one by one and announces each.
    void Deliver();

    Signal<const InputEvent&> SignalEvent;

private:
    void Apply(const InputEvent& event);

    std::vector<InputEvent> m_queue;
    Vec2 m_pointer{0, 0};
    bool m_down = false;
    bool m_pressed = false;
    bool m_released = false;
    bool m_back = false;
};
} // namespace glimmerpot
