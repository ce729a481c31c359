/*
 * Turns the events queued since the last frame into the pointer and key state that the static
 * getters report, and announces each event.
 */
#include "platform/scene/Input.hpp"

#include "platform/scene/PerRun.hpp"

namespace glimmerpot
{
Input& Input::Current()
{
    return PerRun<Input>();
}

void Input::Deliver()
{
    // These three last for one frame, whereas `m_down` and `m_pointer` carry over.
    m_pressed = m_released = m_back = false;
    // The queue is emptied first, so an event pushed by a listener waits for the next frame.
    for (const InputEvent& event : std::exchange(m_queue, {}))
    {
        // Applied before it is announced, so listeners see the state as of their event. A press
        // and release within one frame leave both flags set.
        Apply(event);
        SignalEvent.Dispatch(event);
    }
}

void Input::Apply(const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp)
        m_pointer = event.position;
    if (event.kind == Kind::PointerDown)
        m_down = m_pressed = true;
    if (event.kind == Kind::PointerUp)
    {
        m_down = false;
        m_released = true;
    }
    m_back = m_back || event.kind == Kind::Back;
}
} // namespace glimmerpot
