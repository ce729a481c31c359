/*
 * Records the frame and position of a press, then judges a hold while it lasts and a click when it
 * ends. The owner calls `Begin`, polls `TakeHold` and calls `End` on release; separate flags let a
 * hold be taken without cancelling the click.
 */
#include "External_Assets/Utils/input/PressTracker.hpp"

#include "platform/scene/Input.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
void PressTracker::Begin(Vec2 position)
{
    m_MouseDown = m_CanDispatchHold = true;
    m_startFrame = Time::Frame();
    m_StartPosition = position;
}

bool PressTracker::End(Vec2 position, float distance)
{
    const bool isClick = m_MouseDown && Duration() < DRAG_TIME && IsOnSamePosition(position, distance);
    // Must follow the test above, which reads the flag cleared here.
    Forget();
    return isClick;
}

bool PressTracker::TakeHold(float holdTime, float distance)
{
    // The release goes unreported when the collider is switched off under the finger.
    if (!Input::IsPointerDown())
        Forget();
    if (!m_CanDispatchHold || Duration() < holdTime)
        return false;
    // Spent even when the pointer is too far away, so moving back later in the same press brings
    // no hold.
    m_CanDispatchHold = false;
    return IsOnSamePosition(Input::PointerPosition(), distance);
}

bool PressTracker::IsOnSamePosition(Vec2 position, float distance) const
{
    return DistanceFrom(position) <= distance;
}

float PressTracker::DistanceFrom(Vec2 position) const
{
    return glm::distance(position, m_StartPosition);
}

float PressTracker::Duration() const
{
    return static_cast<float>(Time::Frame() - m_startFrame) / Time::FRAMES_PER_SECOND;
}
} // namespace glimmerpot
