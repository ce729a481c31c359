#pragma once

#include "platform/core/Geometry.hpp"

#include <cstdint>

namespace glimmerpot
{
/// Tells a click from a hold and a drag, in unscaled time. A press that is held and then let go early is both.
class PressTracker
{
public:
    /// A press that lasts this many seconds is no click.
    static constexpr float DRAG_TIME = 0.7f;

    void Begin(Vec2 position);
    void Forget() { m_MouseDown = m_CanDispatchHold = false; }
    /// Ends the press and tells whether it was a click.
    bool End(Vec2 position, float distance);
    /// True once in a press, when it has lasted `holdTime` and is then within `distance` of its start.
    bool TakeHold(float holdTime, float distance);

    bool IsPressed() const { return m_MouseDown; }
    bool IsOnSamePosition(Vec2 position, float distance) const;
    /// Seconds since the press began.
    float Duration() const;
    /// How far `position` lies from where the press began.
    float DistanceFrom(Vec2 position) const;

private:
    bool m_MouseDown = false;
    bool m_CanDispatchHold = false;
    std::int64_t m_startFrame = 0;
    Vec2 m_StartPosition{0, 0};
};
} // namespace glimmerpot
